/*
 * Measures the cool-down in laps: frame 62 adds one and jumps back, frame 2 tests the count, so 8
 * laps of 61 frames last 488 frames.
 */
#include "GateCoolDownClip.h"

#include "GateLook.h"

namespace gateFighter {

using kit::when;

GateCoolDownClip::GateCoolDownClip() : AttackClip(66) {
    labels({{2, "loop"}, {63, "end"}});
    at(1, time.set(0), wu_.set(1));
    at(2, when(time.atLeast(8), attacker.gotoAndPlay("end")));
    at(62, time.add(1), attacker.gotoAndPlay("loop"));
    at(63, wu_.set(0));
    at(64, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 62, .x = 0, .y = -160, .size = 24, .color = GateLook::goldColor});
}

}  // namespace gateFighter
