/*
 * Scripts a grab in three stages while the base class keeps the skill slot closed; the 94 frames
 * leave room for the reopening after 90.
 */
#include "GraspingHandClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

GraspingHandClip::GraspingHandClip() : CoolDownClip({.slots = {kit::Slot::skill1}, .until = 90, .reopenOn = {"站立"}, .frames = 94}) {
    at(1, attacker.effect.startShake(2, 2));
    at({11, 41}, attacker.effect.shake(4, 4), attacker.effect.shine());
    hitBox("kj1atm", 11, 14, {-90, -200, 180, 200});
    // Four short pulses, on 18, 24, 30 and 36, fill the time between the opening blow on 11 and
    // the final one on 41.
    for (int f = 18; f <= 36; f += 6) hitBox("kj10atm", f, f + 1, {-80, -200, 160, 200});
    hitBox("kj12atm", 41, 44, {-90, -240, 180, 240});
    art.mark({.kind = Mark::Kind::Shadow, .from = 2, .to = 88, .x = 0, .y = 0, .size = 200, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Rock, .from = 11, .to = 60, .x = 0, .y = 0, .size = 220, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Crack, .from = 41, .to = 70, .x = 0, .y = 0, .size = 240, .color = colours::moss});
}

}  // namespace cloneSummonFighter
