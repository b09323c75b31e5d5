#include "ctrl/game_ctrls/TrainingCtrler.h"

#include <utility>

namespace qarn {

void TrainingCtrler::initlize(std::vector<FighterMainPtr> fighters) { fighters_ = std::move(fighters); }

void TrainingCtrler::render() {}

void TrainingCtrler::destory() { fighters_.clear(); }

}  // namespace qarn
