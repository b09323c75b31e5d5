/*
 * Sets up the slide on frame 1 and lets damping slow it; the variants differ by direction, shake
 * and hit only.
 */
#include "StraightKunaiClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

StraightKunaiClip::StraightKunaiClip(Straight kind) : AttackClip(30) {
    label(20, "end");
    // The sign carries the direction: -1 gives a speed of -40.
    at(1, attacker.setCrossMap(true), trail(255, 100, 0), attacker.move(40 * kind.direction, 0), attacker.damping(2, 0));
    if (kind.shakes) at(1, attacker.effect.shake(0, 1));
    at(13, endTrail());
    // It strikes while it flies fast, once.
    if (!kind.hitId.empty()) {
        // The box goes after frame 9 though the kunai still slides. Without a hit id neither box
        // nor strike is set up.
        hitBox(kind.hitId, 2, 9, {-22, -8, 44, 16});
        during(3, 9, strikesOnce(kind.hitId));
    }
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 19, .x = -16, .y = 0, .size = 6, .color = L::steelColor, .toX = 16, .toY = 0});
    art.mark({.kind = Mark::Kind::Spark, .from = 20, .to = 28, .x = 0, .y = 0, .size = 24, .color = L::warpColor});
}

}  // namespace teleportFighter
