/*
 * Times three strikes along the dragon's flight, each box larger than the one before: frames 4 to
 * 7, 14 to 17 and 26 to 29.
 */
#include "DragonClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

// The timeline is four frames longer than the closed span, so frame 60 is reached before the clip
// runs out.
DragonClip::DragonClip() : CoolDownClip({.slots = {kit::Slot::zhao1}, .until = 60, .reopenOn = {"站立"}, .frames = 64}) {
    at(2, attacker.effect.shine());
    at({3, 17}, attacker.effect.shake(3, 3));
    hitBox("zh1atm", 4, 7, {20, -150, 200, 120});
    hitBox("zh12atm", 14, 17, {40, -170, 220, 140});
    hitBox("zh13atm", 26, 29, {40, -190, 240, 170});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 40, .x = 120, .y = -100, .size = 220, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Orb, .from = 3, .to = 34, .x = 20, .y = -90, .size = 70, .color = colours::wood, .toX = 240, .toY = -120});
    art.mark({.kind = Mark::Kind::Slash, .from = 26, .to = 34, .x = 150, .y = -110, .size = 220, .angle = -35, .color = colours::jade});
}

}  // namespace cloneSummonFighter
