/*
 * Translates sprite operations into steps by handing the engine member's name and arguments to
 * `call`, or to `launch` for bullets. Operations that depend on a label or child also list it as a
 * `Use`, so a new operation of that sort needs both the argument and its `Use`.
 */
#include "SpriteCalls.h"

namespace kit {

Step SpriteCalls::move(double x, double y) const { return call("move", {x, y}); }

Step SpriteCalls::damping(double x, double y) const { return call("damping", {x, y}); }

Step SpriteCalls::gotoAndPlay(const std::string& label) const {
    return call("gotoAndPlay", {label}, {{Use::Kind::Label, label}}, true);
}

Step SpriteCalls::gotoAndStop(const std::string& label) const {
    return call("gotoAndStop", {label}, {{Use::Kind::Label, label}}, true);
}

Step SpriteCalls::stop() const { return call("stop", {}, {}, true); }

Step SpriteCalls::setTouchFloor(const std::string& label) const {
    return call("setTouchFloor", {label}, {{Use::Kind::Label, label}});
}

Step SpriteCalls::setHitTarget(const std::string& checker, const std::string& label) const {
    return call("setHitTarget", {checker, label}, {{Use::Kind::Child, checker}, {Use::Kind::Label, label}});
}

Step SpriteCalls::endAct() const { return call("endAct"); }

Step SpriteCalls::removeSelf() const { return call("removeSelf", {}, {}, true); }

// Passes the Child itself along with its name; the overload taking a string has no Child to give
// and passes an empty list.
Step SpriteCalls::fire(const Child& child, const Shot& shot) const {
    return launch("fire", child.name, shot.options(), {child});
}

Step SpriteCalls::fire(const std::string& child, const Shot& shot) const { return launch("fire", child, shot.options(), {}); }

}  // namespace kit
