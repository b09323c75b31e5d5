/*
 * Plays four blows in turn from a fixed spot behind the fighters.
 */
#include "GolemStrikeClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

GolemStrikeClip::GolemStrikeClip() : AttackClip(50) {
    at(1, toBack());
    at(2, attacker.effect.shake(3, 3));
    at(30, attacker.effect.shake(3, 3), attacker.effect.shine());
    // The four windows never overlap: 4-7, 12-16, 20-24 and 30-34. The last is the widest and
    // opens on the frame of the second shake, the flash and the ground crack.
    hitBox("bs0atm", 4, 7, {0, -220, 220, 220});
    hitBox("bs1atm", 12, 16, {20, -240, 240, 240});
    hitBox("bs2atm", 20, 24, {20, -240, 240, 240});
    hitBox("bs3atm", 30, 34, {0, -260, 260, 260});
    art.mark({.kind = Mark::Kind::Rock, .from = 2, .to = 46, .x = 80, .y = 0, .size = 300, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Crack, .from = 30, .to = 46, .x = 120, .y = 0, .size = 260, .color = colours::stone});
}

}  // namespace cloneSummonFighter
