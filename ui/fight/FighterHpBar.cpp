/*
 * Turns the fighter's HP into a rate from 0 to 1 and drives two bars with it. On a render the
 * front bar eases towards the rate at once, while the red bar moves when the hold counter, set
 * from the fighter's action state, has run out. The previous rate, the hold and the flags carry
 * over between renders, so the timing counts render calls, not seconds.
 */
#include "ui/fight/FighterHpBar.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "fighter/FighterActionState.h"
#include "rt/ScriptError.h"

namespace qarn {

namespace {

// Moves the scale towards the rate by the share of the distance, snapping within 0.01;
// true while it is still moving.
bool ease(rt::DisplayObject& bar, double rate, double downSpeed, double upSpeed) {
    const double d = rate - bar.scaleX;
    if (std::abs(d) < 0.01) {
        bar.scaleX = rate;
        return false;
    }
    // Falling from 1 to 0.5 at a downSpeed of 0.4 gives 0.8, then 0.68: the steps shrink, so
    // without the snap above the bar would only creep towards its rate.
    bar.scaleX += d * (d < 0 ? downSpeed : upSpeed);
    return true;
}

}  // namespace

FighterHpBar::FighterHpBar(rt::MovieClipPtr mc)
    : mc_(std::move(mc)), bar_(mc_->getChildByName("bar")), redbar_(mc_->getChildByName("redbar")) {
    if (!bar_ || !redbar_) throw rt::ScriptError("FighterHpBar: the HP bar clip " + mc_->name + " lacks bar or redbar");
}

void FighterHpBar::render() {
    if (!fighter_ || fighter_->hpMax <= 0) return;
    // A finishing blow takes the HP below 0: the bar stops empty.
    const double rate = std::clamp(fighter_->hp / fighter_->hpMax, 0.0, 1.0);
    if (fresh_) {
        fresh_ = false;
        bar_->scaleX = rate;
        redbar_->scaleX = rate;
        redMoving_ = false;
        holdFrames_ = 0;
        flying_ = false;
    }
    // A change of HP during the slide puts the red bar back to the rate before that change:
    // sliding at 0.65 towards 0.5 when the rate drops to 0.3, it jumps to 0.5. This must come
    // before lastRate_ is overwritten.
    if (redMoving_ && rate != lastRate_) {
        redbar_->scaleX = lastRate_;
        redMoving_ = false;
    }
    lastRate_ = rate;
    ease(*bar_, rate, 0.4, 0.04);

    switch (fighter_->actionState) {
        case FighterActionState::HURT_ING:
            holdFrames_ = 100;
            break;
        case FighterActionState::HURT_FLYING:
        case FighterActionState::HURT_DOWN:
            // Extends a hold that HURT_ING has begun; without one the red bar follows at once.
            if (holdFrames_ > 0) {
                if (!flying_) {
                    holdFrames_ = int(1.5 * GameConfig::FPS_GAME);
                    flying_ = true;
                } else {
                    --holdFrames_;
                }
            }
            break;
        default:
            holdFrames_ = 0;
            flying_ = false;
    }
    if (holdFrames_ <= 0) redMoving_ = ease(*redbar_, rate, 0.1, 0.02);
}

}  // namespace qarn
