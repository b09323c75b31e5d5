#pragma once
// The effect operations a frame script asks of a sprite's effect controller (a fighter's
// `$effect_ctrler`, an assist's `$assisterCtrler.effect`, an attack clip's
// `$attacker_ctrler.effect`), each made into a step:
//
//   at(3, ctrl.effect.bisha(false));
//   at(741, effect.bisha(false, "佩沃23"));          // the super screen with a face
//   at(619, effect.shadow(255, 0, 0), effect.slowDown(0.5));
#include <cstdint>
#include <optional>
#include <string>

#include "Calls.h"

namespace kit {

class EffectCalls : public Calls {
public:
    using Calls::Calls;

    // The super screen, opened (the ultimate's with `isSuper`; the face registered under
    // `face` shown on it) and closed.
    Step bisha(bool isSuper = false, std::optional<std::string> face = std::nullopt) const;
    // The super screen naming a portrait its movie registers under no name, as its scripts
    // have it: the engine reports the id and shows none (the kit's check does not ask for it).
    Step bishaUnregistered(bool isSuper, std::string face) const;
    Step endBisha() const;
    // The transformation screen.
    Step startWanKai(std::optional<std::string> face = std::nullopt) const;
    Step endWanKai() const;
    // A full-screen flash; white when no colour is given.
    Step shine(std::optional<uint32_t> color = std::nullopt) const;
    // A decaying shake (`seconds` 0: half a second).
    Step shake(double powX, double powY, double seconds = 0) const;
    // A shake that lasts until endShake (or the owner's next return to neutral).
    Step startShake(double powX, double powY) const;
    Step endShake() const;
    // An afterimage trail in that colour, until endShadow.
    Step shadow(int r, int g, int b) const;
    Step endShadow() const;
    // Slow motion at rate 1.5 for `seconds` (0: until another slow motion ends).
    Step slowDown(double seconds) const;
    // Dust and sounds: the dash, the jump, a landing, a floor impact (0 light, 1 low,
    // 2 heavy), a footstep.
    Step dash() const;
    Step jump() const;
    Step touchFloor() const;
    Step hitFloor(int type) const;
    Step walk() const;
    Step ghostStep() const;
    Step endGhostStep() const;
    // A glow of the subject, white when no colour is given; endGlow ends its own.
    Step startGlow(std::optional<uint32_t> color = std::nullopt) const;
    Step endGlow() const;
};

}  // namespace kit
