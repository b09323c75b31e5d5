/*
 * Turns each effect operation into a step through the inherited `call`, giving the operation's
 * name and its arguments. Optional values are settled here, when the step is made: one left out is
 * not sent, so the argument list gets shorter. A step that shows a registered portrait also
 * carries a Face use naming it, beside the arguments.
 */
#include "EffectCalls.h"

namespace kit {

namespace {

rt::Args colour(std::optional<uint32_t> c) { return c ? rt::Args{*c} : rt::Args{}; }

}  // namespace

Step EffectCalls::bisha(bool isSuper, std::optional<std::string> face) const {
    // No face and an empty face are different calls: the first sends one argument, the second
    // sends two.
    if (!face) return call("bisha", {isSuper});
    // An empty face shows no portrait, so it needs no registration.
    if (face->empty()) return call("bisha", {isSuper, *face});
    return call("bisha", {isSuper, *face}, {{Use::Kind::Face, *face}});
}

// Sends the same arguments as `bisha` with a face but declares no Face use, which is the whole
// difference between the two.
Step EffectCalls::bishaUnregistered(bool isSuper, std::string face) const { return call("bisha", {isSuper, face}); }

Step EffectCalls::endBisha() const { return call("endBisha"); }

Step EffectCalls::startWanKai(std::optional<std::string> face) const {
    if (!face) return call("startWanKai");
    return call("startWanKai", {*face}, {{Use::Kind::Face, *face}});
}

Step EffectCalls::endWanKai() const { return call("endWanKai"); }

Step EffectCalls::shine(std::optional<uint32_t> color) const { return call("shine", colour(color)); }

Step EffectCalls::shake(double powX, double powY, double seconds) const {
    // Zero is sent as no third argument, not as a length of 0: shake(5, 5) passes two values,
    // shake(5, 5, 1) three.
    return seconds == 0 ? call("shake", {powX, powY}) : call("shake", {powX, powY, seconds});
}

Step EffectCalls::startShake(double powX, double powY) const { return call("startShake", {powX, powY}); }

Step EffectCalls::endShake() const { return call("endShake"); }

Step EffectCalls::shadow(int r, int g, int b) const { return call("shadow", {r, g, b}); }

Step EffectCalls::endShadow() const { return call("endShadow"); }

Step EffectCalls::slowDown(double seconds) const { return call("slowDown", {seconds}); }

Step EffectCalls::dash() const { return call("dash"); }

Step EffectCalls::jump() const { return call("jump"); }

Step EffectCalls::touchFloor() const { return call("touchFloor"); }

Step EffectCalls::hitFloor(int type) const { return call("hitFloor", {type}); }

Step EffectCalls::walk() const { return call("walk"); }

Step EffectCalls::ghostStep() const { return call("ghostStep"); }

Step EffectCalls::endGhostStep() const { return call("endGhostStep"); }

Step EffectCalls::startGlow(std::optional<uint32_t> color) const { return call("startGlow", colour(color)); }

Step EffectCalls::endGlow() const { return call("endGlow"); }

}  // namespace kit
