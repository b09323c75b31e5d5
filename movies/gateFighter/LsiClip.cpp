/*
 * Draws a flame through all 102 frames and sparks on frames 20 to 90, over a dark red veil at 35
 * percent.
 */
#include "LsiClip.h"

#include "GateLook.h"

namespace gateFighter {

LsiClip::LsiClip() : OverlayClip({.frames = 102, .veil = 0x200404, .veilAlpha = 0.35}) {
    art.mark({.kind = kit::Mark::Kind::Flame, .from = 1, .to = 102, .x = 400, .y = 420, .size = 700, .color = GateLook::emberColor});
    art.mark({.kind = kit::Mark::Kind::Spark, .from = 20, .to = 90, .x = 400, .y = 300, .size = 500, .color = GateLook::goldColor});
}

}  // namespace gateFighter
