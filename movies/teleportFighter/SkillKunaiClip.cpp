/*
 * Lays three stretches on one timeline: the flight, the rest on the ground and the end.
 */
#include "SkillKunaiClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

SkillKunaiClip::SkillKunaiClip() : AttackClip(31) {
    labels({{24, "touchFloor"}, {26, "end"}});
    at(1, attacker.setCrossMap(true), attacker.setTouchFloor("touchFloor"), attacker.effect.shake(0, 1), trail(255, 100, 0),
       attacker.move(35, 0), attacker.damping(0.8, 0));
    // Keeps a kunai that has not landed from running into "touchFloor" on the next frame.
    at(23, attacker.removeSelf());
    // Stops one frame short of "end", so the kunai lies here until something plays that label.
    at(25, attacker.stop(), ownGravity(true));
    at(28, endTrail());
    at(29, attacker.removeSelf());
    // It strikes while it flies, once.
    hitBox("u", 2, 22, {-22, -8, 44, 16});
    during(3, 22, strikesOnce("u"));
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 25, .x = -16, .y = 0, .size = 6, .color = L::steelColor, .toX = 16, .toY = 0});
    art.mark({.kind = Mark::Kind::Spark, .from = 26, .to = 30, .x = 0, .y = 0, .size = 24, .color = L::warpColor});
}

}  // namespace teleportFighter
