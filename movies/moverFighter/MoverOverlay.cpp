/*
 * Lays a ring and a rock over a quarter-opaque veil, both lasting all 212 frames, so a new length
 * must be changed in three places.
 */
#include "MoverOverlay.h"

#include "MoverLook.h"

namespace moverFighter {

using kit::Mark;

MoverOverlay::MoverOverlay() : OverlayClip({.frames = 212, .veil = 0x1A1030, .veilAlpha = 0.25}) {
    art.mark({.kind = Mark::Kind::Ring, .from = 1, .to = 212, .x = 400, .y = 300, .size = 420, .color = MoverLook::pullColor});
    art.mark({.kind = Mark::Kind::Rock, .from = 1, .to = 212, .x = 400, .y = 120, .size = 160, .color = MoverLook::stoneColor});
}

}  // namespace moverFighter
