/*
 * Plays a flight on frames 1 to 23 and, on contact, one of two endings further along the same
 * timeline. The hit check makes the jump out of the flight, and the removals on frames 23 and 33
 * keep one stretch from running into the next.
 */
#include "StandStrike.h"

#include "BloodDrainLook.h"

namespace bloodDrainFighter {

using kit::either;
using kit::when;

StandStrike::StandStrike() : AttackClip(totalFrames) {
    labels({{24, "hit"}, {27, "B"}, {34, "timeHalted"}});
    const kit::Test halted = attacker.ownerFlag("timeHalted");
    // Frame | What happens (one line a row)
    at({1, 2}, either(halted, attacker.setHitTarget("II", "timeHalted"), attacker.setHitTarget("II", "hit")), attacker.move(25, 0));
    // Without this a miss would run on into "hit" at 24 and strike all the same.
    at(23, attacker.removeSelf());
    at(24, attacker.damping(1000000, 0));
    // The time stop is asked about again here, because it may have begun after the flight chose
    // "hit". This must come before frame 26, which sends whatever is left to "B".
    at(25, when(halted, attacker.gotoAndPlay("timeHalted")));
    at(26, attacker.gotoAndPlay("B"));
    at(33, attacker.removeSelf());

    hitBox("I", 1, 23, {0, -120, 60, 100});
    hitBox("II", 1, 23, {20, -130, 80, 120});
    hitBox("pz", 1, 23, {0, -140, 100, 140});
    hitBox("zh22", 28, 31, {-10, -140, 130, 140});
    // The time-stop form's blow, two frames after its label at 34; "B" has left at 33 and never
    // gets here.
    hitBox("zh3", 36, 39, {-10, -140, 130, 140});
    const kit::Pose strike = BloodDrainLook::look().strike;
    art.actor(BloodDrainLook::stand(), {{1, kit::Pose::stand()}, {24, strike}, {33, kit::Pose::stand()}, {36, strike}});
    art.mark({.kind = kit::Mark::Kind::Slash, .from = 28, .to = 31, .x = 50, .y = -80, .size = 90, .color = BloodDrainLook::goldColor});
    art.mark({.kind = kit::Mark::Kind::Blast, .from = 36, .to = 41, .x = 50, .y = -80, .size = 90, .color = BloodDrainLook::crimsonColor});
}

}  // namespace bloodDrainFighter
