#include "ctrl/game_ctrls/FighterEventCtrl.h"

namespace qarn {

void FighterEventCtrl::initlize() {}

void FighterEventCtrl::destory() {}

}  // namespace qarn
