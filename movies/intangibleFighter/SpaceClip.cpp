/*
 * Draws a backdrop that repeats frames 2 to 40 until it is told to stop. Frame 40 jumps back to
 * "loop", so the closing ring from 41 and the removal at 52 are reached only by a jump to "end".
 * The dark shadow spans both parts, so the backdrop stays dark while the ring plays.
 */
#include "SpaceClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

SpaceClip::SpaceClip() : AttackClip(54) {
    labels({{2, "loop"}, {41, "end"}});
    at(1, toBack());
    at(40, attacker.gotoAndPlay("loop"));
    at(52, attacker.removeSelf());
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 50, .x = 0, .y = 0, .size = 900, .color = Ink::ink});
    art.underMark({.kind = Mark::Kind::Aura, .from = 2, .to = 40, .x = 0, .y = -120, .size = 420, .color = IntangibleLook::veilColor});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 40, .x = 0, .y = -120, .size = 500, .color = IntangibleLook::warpColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 41, .to = 50, .x = 0, .y = -120, .size = 400, .color = IntangibleLook::veilColor});
}

}  // namespace intangibleFighter
