/*
 * Turns operations of an assist's controller into steps that a frame table runs later, and reaches
 * the owner, the target and their controllers through references that start from the same
 * controller field. Most operations only shape their arguments and pass them to the shared call
 * and launch helpers of the base. Registering an attack is the exception: it calls the controller
 * at once, so the field must be filled by then.
 */
#include "AssistCalls.h"

namespace kit {

// Members are initialised in the order the class declares them: the owner's effects are built from
// ownerFighter and the buffs from owner, so those two must stay declared ahead of them.
AssistCalls::AssistCalls(rt::Object& holder, std::string field)
    : SpriteCalls(EngineRef(holder, std::move(field))),
      effect(EngineRef(ref(), "effect")),
      owner(ref(), "getOwner"),
      ownerFighter(EngineRef(ref(), "owner_fighter_ctrler")),
      ownerMachine(EngineRef(ref(), "owner_mc_ctrler")),
      ownerEffect(EngineRef(ownerFighter.ref(), "getEffectCtrl")),
      self(ref(), "getSelf"),
      target(EngineRef(ref(), "getTarget")),
      ownerBuffs_(owner, "getBuffCtrl") {}

Step AssistCalls::moveToTarget(std::optional<double> x, std::optional<double> y, bool face) const {
    // An absent axis travels as null: -100 with no y and no turn is sent as (-100, null, false).
    auto axis = [](std::optional<double> v) { return v ? rt::Value(*v) : rt::Value(nullptr); };
    return call("moveToTarget", {axis(x), axis(y), face});
}

Step AssistCalls::setDirectToTarget() const { return call("setDirectToTarget"); }

Step AssistCalls::setApplyG(bool on) const { return call("setApplyG", {on}); }

Step AssistCalls::justHit(const std::string& hitId, const std::string& label, bool includeDefense) const {
    rt::Args args{hitId, label};
    // The third argument is sent only when true; otherwise the controller gets just the hit id and
    // the label.
    if (includeDefense) args.emplace_back(true);
    return call("justHit", std::move(args), {{Use::Kind::Label, label}});
}

Step AssistCalls::finish(bool showEffect) const { return call("finish", {showEffect}, {}, true); }

Step AssistCalls::addAttacker(const Child& child, const Launch& launch) const {
    return this->launch("addAttacker", child.name, launch.options(), {child});
}

Step AssistCalls::addAttacker(const std::string& child, const Launch& launch) const {
    return this->launch("addAttacker", child, launch.options(), {});
}

Step AssistCalls::ownerBuff(const std::string& buff, double value, double seconds) const {
    // The step keeps a pointer to this object, which therefore has to outlive the frame table that
    // holds the step.
    return [this, buff, value, seconds] { ownerBuffs_.call(buff, {value, seconds}); };
}

void AssistCalls::defineAction(const Attack& attack) const { ref().call("defineAction", {attack.id, attack.definition()}); }

}  // namespace kit
