/*
 * Sets up a 40-frame blast whose box, flash, shake and first two marks all start together on frame
 * 3.
 */
#include "DiveBlast.h"

#include "CompactLook.h"

namespace compactStopFighter {

using kit::Mark;

DiveBlast::DiveBlast() : AttackClip(40) {
    labels({{36, "nani"}});
    at(2, attacker.setCrossMap(true), attacker.setTouchFloor("nani"));
    at(3, attacker.effect.shake(6, 6), attacker.effect.shine());
    at(33, attacker.endAct());
    // Spans x -90 to 90 and y -80 to 0, so it is centred and stands on the floor line.
    hitBox("tz", 3, 20, {-90, -80, 180, 80});
    art.mark({.kind = Mark::Kind::Blast, .from = 3, .to = 14, .x = 0, .y = -30, .size = 110, .color = CompactLook::blastColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 3, .to = 32, .x = 0, .y = -4, .size = 150, .color = CompactLook::brass});
    art.mark({.kind = Mark::Kind::Smoke, .from = 36, .to = 39, .x = 0, .y = -20, .size = 60, .color = CompactLook::stillBlue});
}

}  // namespace compactStopFighter
