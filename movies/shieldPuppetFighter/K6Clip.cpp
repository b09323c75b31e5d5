/*
 * Builds a 15-frame attack clip that pairs one box with a drawn bolt of the same 150 px reach.
 */
#include "K6Clip.h"

#include "HitFreezes.h"
#include "PuppetLook.h"

namespace shieldPuppetFighter {

using kit::Mark;
using kit::seq;
using kit::unless;
using L = PuppetLook;

K6Clip::K6Clip() : AttackClip(15) {
    at(1, registerSelf());
    // Falls inside the box's window of frames 2 to 5.
    at(3, kit::hitFreezes({{3, 100}}));
    at(13, attacker.removeSelf());
    hitBox("k6atm", 2, 5, {0, -110, 150, 70});
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 9, .x = 10, .y = -75, .size = 10, .color = L::jade, .toX = 150, .toY = -75});
}

}  // namespace shieldPuppetFighter
