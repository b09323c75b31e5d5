#pragma once
// The timeline vocabulary of an assist: the operations of the assist controller the root
// keeps in `$assisterCtrler`, each made into a step of a frame table. Operations that jump
// record their label, and those that name a child record the name, for the clip's check.
//
//   at(36, ctrl.moveToTarget(-100, 0, false), ctrl.move(10, 0), ctrl.damping(0.5, 0));
//   at(147, ctrl.move(0, 20), ctrl.moveToTarget(0, 50, true));
//   at(178, ctrl.stop());
#include <string>

#include "Attack.h"
#include "EffectCalls.h"
#include "EngineRef.h"
#include "Step.h"
#include "rt/Value.h"

namespace kit {

class KitClip;

class AssistCalls {
public:
    // The controller in `clip`'s field `field`.
    AssistCalls(KitClip& clip, std::string field);
    AssistCalls(const AssistCalls&) = delete;
    AssistCalls& operator=(const AssistCalls&) = delete;

private:
    KitClip& clip_;
    EngineRef ref_;
    EngineRef owner_;
    EngineRef ownerBuffs_;

public:
    // The controller's `effect`.
    const EffectCalls effect;

    Step move(double x, double y) const;
    Step damping(double x, double y) const;
    // A none axis (nullptr) is left alone.
    Step moveToTarget(const rt::Value& x, const rt::Value& y, bool face) const;
    Step setDirectToTarget() const;
    Step setApplyG(bool on) const;
    Step setHitTarget(const std::string& checker, const std::string& labelName) const;
    Step setTouchFloor(const std::string& labelName) const;
    Step justHit(const std::string& hitId, const std::string& labelName, bool includeDefense = false) const;
    Step gotoAndPlay(const std::string& labelName) const;
    Step gotoAndStop(const std::string& labelName) const;
    Step stop() const;
    Step endAct() const;
    Step finish(bool showEffect = true) const;
    Step removeSelf() const;
    Step fire(const std::string& child, const rt::Value& params = rt::Value()) const;
    Step addAttacker(const std::string& child, const rt::Value& params = rt::Value()) const;
    // A buff on the calling fighter, through its `getBuffCtrl()`: `buff` names the
    // operation ("attackUp", "speedUp", "defenseUp" ...), `seconds` its hold.
    Step ownerBuff(const std::string& buff, double value, double seconds) const;

    // Registers one attack at once (from the root's defineActions).
    void defineAction(const Attack& attack) const;


private:
    Step call(const char* name, rt::Args args = {}) const;
};

}  // namespace kit
