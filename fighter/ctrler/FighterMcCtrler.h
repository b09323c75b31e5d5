#pragma once
// The action machine of one fighter (`$mc_ctrler` in fighter movies): it turns inputs
// into moves by playing labels on the fighter's character clip through the clip wrapper.
// This class holds the machine's links (fighter, effect controller, clip wrapper), its
// action slots record with the slot setters movie scripts call, and the entry points the
// clip wrapper uses; the machine's ticks, actions and hurt handling are not part of it yet.
//
// A slot setter opens its slot with the given label, or the slot's default label, only
// when the character clip has that label (the clip wrapper traces a missing label once);
// otherwise the slot stays as it was. Walking and guarding slots take no label check.
//
//   mcCtrler->setBisha("必杀", 50);       // the super slot opens and costs 50 qi
//   mcCtrler->getAction()->zhao3 = std::nullopt;
#include <memory>
#include <optional>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/ctrler/FighterEffectCtrl.h"
#include "rt/Object.h"

namespace qarn {

class FighterMain;
class FighterMC;

class FighterMcCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterMcCtrler")

    explicit FighterMcCtrler(const std::shared_ptr<FighterMain>& fighter);

    // The fighter's effect controller, set before the movie's hook receives the machine.
    FighterEffectCtrlPtr effectCtrler;

    // Installs the character clip wrapper (the machine owns it from here on).
    void setMc(std::shared_ptr<FighterMC> mc);
    const std::shared_ptr<FighterMC>& getFighterMc() const { return _mc; }
    std::shared_ptr<FighterMain> fighter() const { return _fighter.lock(); }

    // The slots record, for the machine's whole life.
    const FighterActionPtr& getAction() const { return _action; }

    void setMoveLeft();
    void setMoveRight();
    void setMove();
    void setDefense();
    void setJump(std::optional<std::string> action = std::nullopt);
    void setJumpQuick(std::optional<std::string> action = std::nullopt);
    void setJumpDown(std::optional<std::string> action = std::nullopt);
    void setDash(std::optional<std::string> action = std::nullopt);
    void setAttack(std::optional<std::string> action = std::nullopt);
    void setSkill1(std::optional<std::string> action = std::nullopt);
    void setSkill2(std::optional<std::string> action = std::nullopt);
    void setZhao1(std::optional<std::string> action = std::nullopt);
    void setZhao2(std::optional<std::string> action = std::nullopt);
    void setZhao3(std::optional<std::string> action = std::nullopt);
    void setCatch1(std::optional<std::string> action = std::nullopt);
    void setCatch2(std::optional<std::string> action = std::nullopt);
    // The supers also set their qi cost (100, 100, 300 and 100 when none is given).
    void setBisha(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    void setBishaUP(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    void setBishaSUPER(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    void setAttackAIR(std::optional<std::string> action = std::nullopt);
    void setSkillAIR(std::optional<std::string> action = std::nullopt);
    void setBishaAIR(std::optional<std::string> action = std::nullopt, std::optional<int> qi = std::nullopt);
    // The three transformation slots, each where its label exists.
    void setWankai();
    // Every ground slot, in the machine's order.
    void setAllAct();
    // The air slots, and air steering allowed.
    void setAirAllAct();
    void setAirMove(bool v);
    // The label played as a new action on the next landing; breakAct: whether the landing
    // breaks a running air action.
    void setTouchFloor(std::optional<std::string> action = std::nullopt, bool breakAct = true);
    // No label check: the label plays once the child named `checker` touches an enemy.
    void setHitTarget(const std::string& checker, const std::string& action);
    // Counter stance (no label check): the next hit plays the label; state 16 at once.
    void setHurtAction(const std::string& action);

    // Landing. The clip wrapper calls it when a fighter that fell where it stood comes to
    // lie; the landing action itself belongs to the machine's air handling.
    virtual void touchFloor();

    // Destroys the clip wrapper and drops the fighter and the effect controller.
    virtual void destory();

private:
    // The label test of the installed clip wrapper; no label exists without one.
    bool hasLabel(const std::string& label) const;
    FighterAction::LabelCheck labelCheck() const;
    void open(FighterAction::Input in, std::optional<std::string> action, std::optional<int> qi = std::nullopt);

    std::shared_ptr<FighterMC> _mc;
    std::weak_ptr<FighterMain> _fighter;
    const FighterActionPtr _action = rt::make<FighterAction>();
};

using FighterMcCtrlerPtr = std::shared_ptr<FighterMcCtrler>;

}  // namespace qarn
