/*
 * Ties a looping effect to a buff. setTarget applies the record's tint, and render then watches
 * the buff, moving the view with the fighter until the buff is finished.
 */
#include "views/effects/BuffEffectView.h"

#include "fighter/FighterMain.h"

namespace qarn {

BuffEffectView::BuffEffectView(EffectVOPtr record) : EffectView(std::move(record)) { loopPlay = true; }

void BuffEffectView::setTarget(const GameSpritePtr& v) {
    EffectView::setTarget(v);
    auto fighter = std::dynamic_pointer_cast<FighterMain>(v);
    fighter_ = fighter;
    if (!fighter) return;
    if (auto tint = data->targetColor()) fighter->changeColor(*tint);
}

void BuffEffectView::render() {
    if (!isActive) return;
    auto fighter = fighter_.lock();
    if (buff_ && buff_->finished) {
        // The fighter is held weakly and may be gone by now; the aura still ends.
        if (fighter && data->targetColor()) fighter->resumeColor();
        buff_.reset();
        remove();
        return;
    }
    if (fighter) setPos(fighter->x(), fighter->y());
}

}  // namespace qarn
