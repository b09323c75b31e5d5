/*
 * Draws a small burst on frames 2 to 8 and removes itself right after, on frame 9.
 */
#include "ThrowFlashClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

ThrowFlashClip::ThrowFlashClip() : AttackClip(12) {
    at(9, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Blast, .from = 2, .to = 8, .x = 0, .y = -70, .size = 26, .color = TeleportLook::trailColor});
}

}  // namespace teleportFighter
