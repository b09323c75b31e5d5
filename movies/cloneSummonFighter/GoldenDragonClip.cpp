/*
 * Flies one straight pass and strikes in pulses, all scripted by frame in the constructor.
 */
#include "GoldenDragonClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

GoldenDragonClip::GoldenDragonClip() : AttackClip(40) {
    at(1, attacker.move(50, 0), attacker.setCrossMap(true));
    at(36, attacker.removeSelf());
    // Nine two-frame boxes with two frames between them: 2-3, 6-7 and so on to 34-35, the last
    // closing just before the removal on 36.
    for (int f = 2; f <= 34; f += 4) hitBox("bs5atm", f, f + 1, {-60, -150, 180, 120});
    art.mark({.kind = Mark::Kind::Flame, .from = 2, .to = 36, .x = 0, .y = -90, .size = 160, .color = colours::gold});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 36, .x = -80, .y = -90, .size = 140, .color = colours::gold});
}

}  // namespace cloneSummonFighter
