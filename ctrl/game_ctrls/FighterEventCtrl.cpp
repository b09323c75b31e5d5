#include "ctrl/game_ctrls/FighterEventCtrl.h"

namespace qarn {

void FighterEventCtrl::initlize() {}

void FighterEventCtrl::destory() {}

std::shared_ptr<FighterAttacker> FighterEventCtrl::getAttacker(const std::string&, int) const { return nullptr; }

}  // namespace qarn
