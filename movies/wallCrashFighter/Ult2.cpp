/*
 * Sets up a looping cut-in: the bolt spans exactly the loop, 24 to 160, and the ring belongs to
 * "end5" from 161.
 */
#include "Ult2.h"

#include "WallCrashLook.h"

namespace wallCrashFighter {

using kit::Mark;

Ult2::Ult2() : OverlayClip({.frames = 171, .loopAt = 160, .veil = 0x081020}) {
    labels({{24, "loop"}, {161, "end5"}});
    // The thrust pose starts on 24, together with the bolt and the loop.
    art.actor(WallCrashLook::figure(), {{2, WallCrashLook::windUp()}, {24, WallCrashLook::thrust()}}, 2, 1 << 30, {.x = 300, .y = 540, .scale = 3});
    art.mark({.kind = Mark::Kind::Bolt, .from = 24, .to = 160, .x = 120, .y = 200, .size = 60, .color = WallCrashLook::stormColor,
              .toX = 700, .toY = 420});
    art.mark({.kind = Mark::Kind::Ring, .from = 161, .to = 171, .x = 400, .y = 300, .size = 380, .color = WallCrashLook::stormColor});
}

}  // namespace wallCrashFighter
