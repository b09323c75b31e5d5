/*
 * Draws a ring on frames 2 to 14 and otherwise only lets time pass.
 */
#include "WarpCoolDownClip.h"

#include "TeleportLook.h"

namespace teleportFighter {

WarpCoolDownClip::WarpCoolDownClip() : AttackClip(FRAMES) {
    art.underMark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 14, .x = 0, .y = 0, .size = 50, .color = TeleportLook::warpColor});
}

}  // namespace teleportFighter
