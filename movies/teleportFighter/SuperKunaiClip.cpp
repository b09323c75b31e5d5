/*
 * Holds the flight, the landing and the teleport's end on one timeline, each part closed by a stop
 * or a removal before the next label.
 */
#include "SuperKunaiClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

SuperKunaiClip::SuperKunaiClip() : AttackClip(58) {
    labels({{18, "touchFloor"}, {54, "end"}});
    at(1, attacker.setCrossMap(true), attacker.setTouchFloor("touchFloor"), attacker.effect.shake(0, 1), trail(255, 100, 0),
       attacker.move(40, 0), attacker.damping(0.7, 0));
    at(13, ownGravity(true));
    // Halts the frames just before "touchFloor", while gravity from frame 13 goes on pulling the
    // kunai down to its landing.
    at(17, attacker.stop());
    at(18, endTrail(), attacker.move(0, 0));
    // Removes a landed kunai before it would run into "end" on the next frame.
    at(53, attacker.removeSelf());
    at(55, endTrail());
    at(56, attacker.removeSelf());
    // It strikes while it flies, once.
    hitBox("kunaibs", 2, 16, {-22, -8, 44, 16});
    during(3, 16, strikesOnce("kunaibs"));
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 53, .x = -18, .y = 0, .size = 7, .color = L::warpColor, .toX = 18, .toY = 0});
    art.mark({.kind = Mark::Kind::Spark, .from = 54, .to = 57, .x = 0, .y = 0, .size = 28, .color = L::warpColor});
}

}  // namespace teleportFighter
