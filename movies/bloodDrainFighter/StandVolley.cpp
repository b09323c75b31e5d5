/*
 * Strings five stretches on one timeline: the flight, the plain hit, the wait in stopped time, the
 * strike in stopped time and the two closing blows. Hit checks and jumps lead from one to another,
 * so the order of the frames is not the order of play.
 */
#include "StandVolley.h"

#include "BloodDrainLook.h"

namespace bloodDrainFighter {

using kit::either;
using kit::unless;

StandVolley::StandVolley() : AttackClip(totalFrames) {
    labels({{24, "hit"}, {33, "timeHalted"}, {44, "timeHalted_hit"}, {64, "hit2"}, {87, "timeHalted_end"}});
    const kit::Test halted = attacker.ownerFlag("timeHalted");
    // Frame | What happens (one line a row)
    at(1, either(halted, attacker.setHitTarget("II", "timeHalted"), attacker.setHitTarget("I", "hit")), attacker.move(25, 0));
    at(2, attacker.setHitTarget("I", "hit"), attacker.move(25, 0));
    // Each removal stands one frame before a label (24, 33 and 87), so a stretch that has played
    // out, or a flight that missed, does not fall into the next one.
    at({23, 32, 86}, attacker.removeSelf());
    // The time stop is tested on this frame only. If it is already over, the clip skips to 87;
    // otherwise it waits ten frames and strikes from 44, even if the stop ends meanwhile.
    at(33, attacker.damping(1000000, 0), unless(halted, attacker.gotoAndPlay("timeHalted_end")));
    at(43, attacker.gotoAndPlay("timeHalted_hit"));
    // The check leads back to its own frame, so contact through "pz" plays the stretch from 44
    // again; without contact it runs on to 63.
    at(44, attacker.move(35, 0), attacker.setHitTarget("pz", "timeHalted_hit"));
    at(63, attacker.move(25, 0), attacker.setHitTarget("I", "hit2"));

    hitBox("I", 1, 23, {0, -120, 60, 100});
    hitBox("II", 1, 23, {20, -130, 80, 120});
    hitBox("pz", 44, 62, {0, -140, 100, 140});
    hitBox("I", 63, 63, {0, -120, 60, 100});
    hitBox("zh2", 26, 29, {-10, -140, 130, 140});
    hitBox("zh3", 46, 49, {-10, -140, 130, 140});
    hitBox("zh22", 66, 69, {-10, -140, 130, 140});
    hitBox("zh3", 89, 92, {-10, -140, 130, 140});
    const kit::Pose strike = BloodDrainLook::look().thrust;
    art.actor(BloodDrainLook::stand(), {{1, kit::Pose::stand()}, {24, strike}, {33, kit::Pose::stand()}, {44, strike},
                                        {64, strike}, {87, strike}});
    for (int from : {26, 46, 66, 89})
        art.mark({.kind = kit::Mark::Kind::Slash, .from = from, .to = from + 4, .x = 50, .y = -80, .size = 90,
                  .color = BloodDrainLook::goldColor});
}

}  // namespace bloodDrainFighter
