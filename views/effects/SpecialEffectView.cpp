/*
 * Lets an effect follow a fighter for as long as its action lasts. render watches the action state
 * and, on a return to normal or a knock-down, jumps to the closing frames and restores the
 * fighter's colour once.
 */
#include "views/effects/SpecialEffectView.h"

#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"

namespace qarn {

void SpecialEffectView::start(double x, double y, int direct) {
    // Cleared so that a reused view follows its new target.
    finished_ = false;
    EffectView::start(x, y, direct);
}

void SpecialEffectView::setTarget(const GameSpritePtr& v) {
    EffectView::setTarget(v);
    auto fighter = std::dynamic_pointer_cast<FighterMain>(v);
    fighter_ = fighter;
    if (!fighter) return;
    if (auto tint = data->targetColor()) fighter->changeColor(*tint);
}

void SpecialEffectView::render() {
    if (finished_) return;
    auto fighter = fighter_.lock();
    if (!fighter) return;
    const int state = fighter->actionState;
    if (state == FighterActionState::NORNAL || state == FighterActionState::HURT_DOWN ||
        state == FighterActionState::HURT_DOWN_TAN) {
        // The closing frames play out where the effect last stood, since render no longer moves
        // it.
        playFrom("finish");
        fighter->resumeColor();
        finished_ = true;
        return;
    }
    setPos(fighter->x(), fighter->y());
}

}  // namespace qarn
