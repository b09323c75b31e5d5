#pragma once
// A crash felt by the whole fight: a screen shake, white flashes and slow motion, played as
// one step through an effect controller. The wall-impact clips, the wall chasers and the
// crash clips of the wall-crash watch all play one.
//
//   at(1, kit::Impact{}.on(ownerEffect));                          // shake(4, 4), a flash, 0.5 s slow
//   at(40, kit::Impact{.shakeX = 10, .shakeY = 0, .flashes = 2}.on(attacker.effect));
#include "EffectCalls.h"
#include "Step.h"

namespace kit {

struct Impact {
    double shakeX = 4;
    double shakeY = 4;
    // White flashes started at once (each shows only while the fight's flash rate is on).
    int flashes = 1;
    // Seconds of slow motion (0: none).
    double slow = 0.5;

    // Shake, flashes and slow motion, in that order; a failing call ends the step there.
    Step on(const EffectCalls& effect) const;
};

}  // namespace kit
