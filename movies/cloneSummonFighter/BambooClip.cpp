/*
 * Sets the shoot moving on its first frame and draws it as a rock with petals until just before
 * its 30 frames end.
 */
#include "BambooClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

BambooClip::BambooClip() : AttackClip(30) {
    at(1, attacker.move(2, 0));
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 28, .x = 0, .y = 0, .size = 70, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Petals, .from = 4, .to = 28, .x = 0, .y = -60, .size = 60, .color = colours::leaf});
}

}  // namespace cloneSummonFighter
