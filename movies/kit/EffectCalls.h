#pragma once
// The effect operations a frame script asks of a sprite's effect controller (an assist's
// `$assisterCtrler.effect`, a fighter's `$effect_ctrler`), each made into a step:
//
//   at(3, ctrl.effect.bisha(false));
//   at(44, ctrl.effect.shine(0x906038));
#include <cstdint>
#include <optional>

#include "EngineRef.h"
#include "Step.h"

namespace kit {

class EffectCalls {
public:
    explicit EffectCalls(EngineRef ref) : ref_(std::move(ref)) {}
    EffectCalls(const EffectCalls&) = delete;
    EffectCalls& operator=(const EffectCalls&) = delete;

    // The super screen, opened and closed.
    Step bisha(bool isSuper = false) const;
    Step endBisha() const;
    // A full-screen flash; white when no colour is given.
    Step shine(std::optional<uint32_t> color = std::nullopt) const;
    Step shake(double powX, double powY) const;
    // A shake that lasts until endShake (or the owner's next return to neutral).
    Step startShake(double powX, double powY) const;
    Step endShake() const;
    Step shadow(int r, int g, int b) const;
    Step endShadow() const;
    Step dash() const;
    Step walk() const;

private:
    Step call(const char* name, rt::Args args = {}) const;

    EngineRef ref_;
};

}  // namespace kit
