/*
 * Runs a fighter from AI logic that is built from the level and the fighter at initlize, thinks
 * once per renderAnimate, and is released together with the fighter at destory.
 */
#include "fighter/ctrler/FighterAICtrl.h"

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterMain.h"
#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(FighterAICtrl);

void FighterAICtrl::initlize() { _AIlogic = rt::make<FighterAILogic>(AILevel, fighter.lock()); }

void FighterAICtrl::renderAnimate() {
    if (_AIlogic) _AIlogic->think();
}

void FighterAICtrl::destory() {
    fighter.reset();
    if (auto logic = std::move(_AIlogic)) logic->destory();
}

bool FighterAICtrl::enabled() { return GameCtrl::I()->fightersMayAct(); }

}  // namespace qarn
