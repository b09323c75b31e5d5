#include "fighter/ctrler/FighterMcCtrler.h"

#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"

namespace qarn {

using Input = FighterAction::Input;
using SlotSet = FighterAction::SlotSet;

FighterMcCtrler::FighterMcCtrler(const std::shared_ptr<FighterMain>& fighter) : _fighter(fighter) {}

void FighterMcCtrler::setMc(std::shared_ptr<FighterMC> mc) { _mc = std::move(mc); }

bool FighterMcCtrler::hasLabel(const std::string& label) const { return _mc && _mc->checkFrame(label); }

FighterAction::LabelCheck FighterMcCtrler::labelCheck() const {
    return [this](const std::string& label) { return hasLabel(label); };
}

void FighterMcCtrler::open(Input in, std::optional<std::string> action, std::optional<int> qi) {
    _action->open(in, labelCheck(), std::move(action), qi);
}

void FighterMcCtrler::setMoveLeft() { open(Input::moveLeft, std::nullopt); }
void FighterMcCtrler::setMoveRight() { open(Input::moveRight, std::nullopt); }
void FighterMcCtrler::setMove() {
    setMoveLeft();
    setMoveRight();
}
void FighterMcCtrler::setDefense() { open(Input::defense, std::nullopt); }
void FighterMcCtrler::setJump(std::optional<std::string> action) { open(Input::jump, std::move(action)); }
void FighterMcCtrler::setJumpQuick(std::optional<std::string> action) { open(Input::jumpQuick, std::move(action)); }
void FighterMcCtrler::setJumpDown(std::optional<std::string> action) { open(Input::jumpDown, std::move(action)); }
void FighterMcCtrler::setDash(std::optional<std::string> action) { open(Input::dash, std::move(action)); }
void FighterMcCtrler::setAttack(std::optional<std::string> action) { open(Input::attack, std::move(action)); }
void FighterMcCtrler::setSkill1(std::optional<std::string> action) { open(Input::skill1, std::move(action)); }
void FighterMcCtrler::setSkill2(std::optional<std::string> action) { open(Input::skill2, std::move(action)); }
void FighterMcCtrler::setZhao1(std::optional<std::string> action) { open(Input::zhao1, std::move(action)); }
void FighterMcCtrler::setZhao2(std::optional<std::string> action) { open(Input::zhao2, std::move(action)); }
void FighterMcCtrler::setZhao3(std::optional<std::string> action) { open(Input::zhao3, std::move(action)); }
void FighterMcCtrler::setCatch1(std::optional<std::string> action) { open(Input::catch1, std::move(action)); }
void FighterMcCtrler::setCatch2(std::optional<std::string> action) { open(Input::catch2, std::move(action)); }
void FighterMcCtrler::setBisha(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bisha, std::move(action), qi);
}
void FighterMcCtrler::setBishaUP(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bishaUP, std::move(action), qi);
}
void FighterMcCtrler::setBishaSUPER(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bishaSUPER, std::move(action), qi);
}
void FighterMcCtrler::setAttackAIR(std::optional<std::string> action) { open(Input::attackAIR, std::move(action)); }
void FighterMcCtrler::setSkillAIR(std::optional<std::string> action) { open(Input::skillAIR, std::move(action)); }
void FighterMcCtrler::setBishaAIR(std::optional<std::string> action, std::optional<int> qi) {
    open(Input::bishaAIR, std::move(action), qi);
}

void FighterMcCtrler::setWankai() { _action->openSet(SlotSet::Wankai, labelCheck()); }
void FighterMcCtrler::setAllAct() { _action->openSet(SlotSet::Neutral, labelCheck()); }
void FighterMcCtrler::setAirAllAct() { _action->openSet(SlotSet::Air, labelCheck()); }
void FighterMcCtrler::setAirMove(bool v) { _action->airMove = v; }

void FighterMcCtrler::setTouchFloor(std::optional<std::string> action, bool breakAct) {
    std::string label = action ? std::move(*action) : std::string(FighterAction::TOUCH_FLOOR_LABEL);
    if (!hasLabel(label)) return;
    _action->touchFloor = std::move(label);
    _action->touchFloorBreakAct = breakAct;
}

void FighterMcCtrler::setHitTarget(const std::string& checker, const std::string& action) {
    _action->hitTargetChecker = checker;
    _action->hitTarget = action;
}

void FighterMcCtrler::setHurtAction(const std::string& action) {
    _action->hurtAction = action;
    if (auto f = fighter()) f->actionState = FighterActionState::HURT_ACT_ING;
}

void FighterMcCtrler::touchFloor() {}

void FighterMcCtrler::destory() {
    if (auto mc = std::move(_mc)) mc->destory();
    _fighter.reset();
    effectCtrler.reset();
}

}  // namespace qarn
