#include "fighter/ctrler/FighterAICtrl.h"

#include "ctrl/game_ctrls/GameCtrl.h"

namespace qarn {

bool FighterAICtrl::enabled() { return GameCtrl::I()->actionEnable; }

}  // namespace qarn
