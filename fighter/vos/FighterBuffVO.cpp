/*
 * Counts a buff's hold down by one per render call until it is finished; setHold starts the count
 * again, even on a finished buff.
 */
#include "fighter/vos/FighterBuffVO.h"

#include <utility>

#include "core/GameConfig.h"
#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(FighterBuffVO);

FighterBuffVO::FighterBuffVO(std::string field, double hold) : param(std::move(field)) { setHold(hold); }

void FighterBuffVO::setHold(double v) {
    _holdFrame = v * GameConfig::FPS_GAME;
    finished = false;
}

bool FighterBuffVO::render() {
    if (finished) return true;
    --_holdFrame;
    // A hold of 2.5 ticks finishes on the third call, a zero or negative one on the first.
    if (_holdFrame <= 0) finished = true;
    return finished;
}

}  // namespace qarn
