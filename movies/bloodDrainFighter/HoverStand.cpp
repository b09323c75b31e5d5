/*
 * Follows the opponent for a few frames, then plays one of two forms picked by the owner's time
 * stop. The choice falls on frame 4, between the repeated moves: form "A" goes on through frames 5
 * to 9 and is placed again on each, while "B" jumps past them to 31 and keeps the place taken on
 * frames 1 and 2.
 */
#include "HoverStand.h"

#include "BloodDrainLook.h"

namespace bloodDrainFighter {

HoverStand::HoverStand() : AttackClip(totalFrames) {
    labels({{5, "A"}, {31, "B"}});
    // Frame | What happens (one line a row)
    at({1, 2, 5, 6, 7, 8, 9}, attacker.moveToTarget(-90, -120), attacker.setCrossMap(true));
    // The time stop is read here once, so a stop that starts or ends later does not change the
    // form.
    at(4, kit::either(attacker.ownerFlag("timeHalted"), attacker.gotoAndPlay("A"), attacker.gotoAndPlay("B")));

    // The air super launches the stand twice: one blow each.
    repeats("sbs", 2);
    hitBox("sbs", 12, 15, {-20, -40, 160, 160});
    hitBox("sbs", 34, 37, {-20, -40, 160, 160});
    const kit::Pose strike = BloodDrainLook::look().strike;
    art.actor(BloodDrainLook::stand(), {{1, BloodDrainLook::look().air}, {12, strike}, {25, BloodDrainLook::look().air}, {34, strike}});
    art.mark({.kind = kit::Mark::Kind::Bolt, .from = 12, .to = 24, .x = 60, .y = 20, .size = 120, .color = BloodDrainLook::goldColor});
    art.mark({.kind = kit::Mark::Kind::Slash, .from = 34, .to = 40, .x = 60, .y = 20, .size = 110, .color = BloodDrainLook::crimsonColor});
}

}  // namespace bloodDrainFighter
