/*
 * Plays a fixed timeline of two lunges and four hit boxes, with marks timed to them. What happens
 * after the last hit is decided once, on the frame after its box closes.
 */
#include "WoodenCloneStrikeClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

WoodenCloneStrikeClip::WoodenCloneStrikeClip() : AttackClip(60) {
    at(1, attacker.effect.shake(3, 3));
    // Damping is set one frame after each speed, and again for the second lunge.
    at(4, attacker.move(7, 0));
    at(5, attacker.damping(0.8, 0));
    at(19, attacker.move(9, 0));
    at(20, attacker.damping(0.8, 0));
    at(45, attacker.effect.shake(3, 3));
    // The owner's own label: a jump of the owner's clip, not of this one.
    at(47, kit::when(attacker.justHit("kj24"), [this] { attacker.ownerMachine.ref().call("gotoAndPlay", {"砍技22"}); }));
    // The boxes have separate ids, and frame 47 asks about the last one by name. That box covers
    // 44 to 46, so moving it later would make the question come too early.
    hitBox("kj2atm", 6, 9, {0, -150, 130, 150});
    hitBox("kj22atm", 21, 24, {0, -160, 140, 160});
    hitBox("kj23atm", 32, 35, {0, -150, 140, 150});
    hitBox("kj24atm", 44, 46, {0, -150, 150, 150});
    art.mark({.kind = Mark::Kind::Shadow, .from = 2, .to = 56, .x = 30, .y = 0, .size = 140, .color = colours::wood});
    art.mark({.kind = Mark::Kind::Slash, .from = 6, .to = 10, .x = 80, .y = -90, .size = 140, .angle = 20, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Slash, .from = 21, .to = 25, .x = 90, .y = -100, .size = 150, .angle = -20, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Petals, .from = 44, .to = 56, .x = 90, .y = -80, .size = 140, .color = colours::jade});
}

}  // namespace cloneSummonFighter
