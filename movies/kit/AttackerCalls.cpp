/*
 * Turns an attack controller's operations into steps and tests, and leads on to the effects and
 * the owner's controllers, all found through the one controller field.
 */
#include "AttackerCalls.h"

namespace kit {

// The quiet setting is handed to every nested vocabulary, so that steps on the effects or the
// owner also do nothing without a controller.
AttackerCalls::AttackerCalls(rt::Object& owner, std::string field, bool quiet)
    : SpriteCalls(EngineRef(owner, std::move(field)), quiet),
      effect(EngineRef(ref(), "effect"), quiet),
      ownerFighter(EngineRef(ref(), "owner_fighter_ctrler"), quiet),
      ownerMachine(EngineRef(ref(), "owner_mc_ctrler"), quiet) {}

Step AttackerCalls::moveToTarget(std::optional<double> x, std::optional<double> y) const {
    // An absent axis is sent as a default-constructed value, not as the null the assist's version
    // sends.
    auto axis = [](std::optional<double> v) { return v ? rt::Value(*v) : rt::Value(); };
    return call("moveToTarget", {axis(x), axis(y)});
}

Step AttackerCalls::stopFollowTarget() const { return call("stopFollowTarget"); }

Step AttackerCalls::setCrossMap(bool on) const { return call("setCrossMap", {on}); }

Test AttackerCalls::justHit(const std::string& hitId) const { return ask("justHit", {hitId}); }

Test AttackerCalls::ownerFlag(std::string field) const {
    // The skip test comes first, so a quiet clip without a controller answers false and the
    // owner's field is not read.
    return [this, field = std::move(field)] { return !skips() && ownerFighter.self.read(field).toBool(); };
}

}  // namespace kit
