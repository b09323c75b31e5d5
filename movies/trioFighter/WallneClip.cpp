/*
 * Snaps to its target once, on frame 1, before the crack appears on frame 2.
 */
#include "WallneClip.h"

namespace trioFighter {

WallneClip::WallneClip() : AttackClip(24) {
    at(1, attacker.moveToTarget(0, 0));
    art.mark({.kind = kit::Mark::Kind::Crack, .from = 2, .to = 24, .x = 0, .y = -60, .size = 110, .color = 0xD8D0C0});
}

}  // namespace trioFighter
