/*
 * Plays a short flash at a random turn, with a larger ring and a shake when it marks a departure.
 */
#include "ShineClip.h"

#include <cmath>

#include "TeleportLook.h"
#include "rt/Random.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

ShineClip::ShineClip(bool departing) : AttackClip(13) {
    // Whole degrees from 0 to 360: a random 0.5 gives floor(180.5) = 180.
    at(1, [this] { rotation = std::floor(rt::random() * 361); });
    if (departing) at(1, attacker.effect.shake(1, 1));
    at(11, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 10, .x = 0, .y = -60, .size = departing ? 70.0 : 56.0, .color = L::warpColor});
    art.mark({.kind = Mark::Kind::Spark, .from = 2, .to = 8, .x = 0, .y = -60, .size = 44, .color = 0xFFFFFF});
}

}  // namespace teleportFighter
