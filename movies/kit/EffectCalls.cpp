#include "EffectCalls.h"

namespace kit {

Step EffectCalls::call(const char* name, rt::Args args) const {
    return [this, name, args = std::move(args)] { ref_.call(name, args); };
}

Step EffectCalls::bisha(bool isSuper) const { return call("bisha", {isSuper}); }

Step EffectCalls::endBisha() const { return call("endBisha"); }

Step EffectCalls::shine(std::optional<uint32_t> color) const {
    return color ? call("shine", {*color}) : call("shine");
}

Step EffectCalls::shake(double powX, double powY) const { return call("shake", {powX, powY}); }

Step EffectCalls::startShake(double powX, double powY) const { return call("startShake", {powX, powY}); }

Step EffectCalls::endShake() const { return call("endShake"); }

Step EffectCalls::shadow(int r, int g, int b) const { return call("shadow", {r, g, b}); }

Step EffectCalls::endShadow() const { return call("endShadow"); }

Step EffectCalls::dash() const { return call("dash"); }

Step EffectCalls::walk() const { return call("walk"); }

}  // namespace kit
