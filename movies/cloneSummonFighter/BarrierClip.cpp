/*
 * Combines a skill cool-down with a single strike and a screen shake.
 */
#include "BarrierClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

BarrierClip::BarrierClip() : CoolDownClip({.slots = {kit::Slot::skill1}, .until = 90, .reopenOn = {"站立"}, .frames = 94}) {
    at(1, attacker.effect.startShake(3, 3));
    at(26, attacker.effect.endShake());
    // Removal falls one frame after the cool-down's last frame, 90, and before the clip's 94
    // frames run out.
    at(91, attacker.removeSelf());
    hitBox("sqmatm", 4, 24, {20, -240, 120, 240});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 90, .x = 80, .y = 0, .size = 260, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Aura, .from = 4, .to = 90, .x = 80, .y = -120, .size = 200, .color = colours::jade});
}

}  // namespace cloneSummonFighter
