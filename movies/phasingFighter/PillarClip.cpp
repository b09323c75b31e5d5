/*
 * Builds an 88-frame clip whose rock is drawn up to frame 80, so the picture is over before the
 * act ends on 84.
 */
#include "PillarClip.h"

#include "PhasingLook.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

PillarClip::PillarClip() : AttackClip(88) {
    at(2, toBack());
    at(84, attacker.endAct());
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 80, .x = 0, .y = -80, .size = 90, .color = L::barkColor});
    art.mark({.kind = Mark::Kind::Petals, .from = 6, .to = 70, .x = 0, .y = -150, .size = 70, .color = L::leafColor});
}

}  // namespace phasingFighter
