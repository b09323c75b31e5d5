/*
 * Tints an armoured fighter when it becomes the target and leaves the effect controller a callback
 * that restores its colour.
 */
#include "views/effects/SteelHitEffect.h"

#include "ctrl/EffectCtrl.h"
#include "fighter/FighterMain.h"

namespace qarn {

void SteelHitEffect::setTarget(const GameSpritePtr& v) {
    EffectView::setTarget(v);
    auto fighter = std::dynamic_pointer_cast<FighterMain>(v);
    if (!fighter || !(fighter->isSteelBody || fighter->isSuperSteelBody)) return;
    rt::ColorTransform tint;
    tint.redOffset = TINT;
    tint.greenOffset = TINT;
    // With both flags set, super armour wins: offsets 150, 150, 0.
    tint.blueOffset = fighter->isSuperSteelBody ? 0 : TINT;
    fighter->changeColor(tint);
    if (fighter->isSuperSteelBody) EffectCtrl::I()->shine(0xFFFF00, 0.3);
    std::weak_ptr<FighterMain> weak = fighter;
    // The weak pointer keeps this callback from prolonging the fighter's life; once the fighter is
    // gone it does nothing.
    EffectCtrl::I()->setOnFreezeOver([weak] {
        if (auto f = weak.lock()) f->resumeColor();
    });
}

}  // namespace qarn
