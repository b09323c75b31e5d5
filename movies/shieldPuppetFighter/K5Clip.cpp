/*
 * Builds a 44-frame attack clip whose rock picture spans all three box windows.
 */
#include "K5Clip.h"

#include "PuppetLook.h"

namespace shieldPuppetFighter {

using kit::Mark;
using kit::seq;
using kit::unless;
using L = PuppetLook;

K5Clip::K5Clip() : AttackClip(44) {
    at(1, registerSelf());
    // The flag is asked on frame 8 alone, so a later change does not alter the launch.
    at(8, unless(attacker.ownerFlag("stoned"), seq(attacker.move(20, 0), attacker.damping(1, 0))));
    at(42, attacker.removeSelf());
    hitBox("k5atm", 2, 5, {-20, -90, 100, 90});
    hitBox("k51atm", 8, 11, {-40, -90, 100, 90});
    hitBox("k52atm", 14, 17, {-40, -90, 100, 90});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 40, .x = 0, .y = -30, .size = 60, .color = L::rock});
}

}  // namespace shieldPuppetFighter
