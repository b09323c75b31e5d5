/*
 * Sets up a looping cut-in whose storm fills the loop and whose slash, starting on 160, shows once
 * "end2" is played.
 */
#include "Ult.h"

#include "WallCrashLook.h"

namespace wallCrashFighter {

using kit::Mark;

Ult::Ult() : OverlayClip({.frames = 170, .loopAt = 159, .veil = 0x0A1424}) {
    labels({{30, "loop"}, {160, "end2"}});
    // The end frame `1 << 30` lies far past 170, so the figure stays to the end.
    art.actor(WallCrashLook::figure(), {{2, WallCrashLook::gather()}, {30, WallCrashLook::overhead()}}, 2, 1 << 30, {.x = 400, .y = 520, .scale = 3.2});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 159, .x = 400, .y = 300, .size = 320, .color = WallCrashLook::stormColor});
    art.mark({.kind = Mark::Kind::Slash, .from = 160, .to = 170, .x = 400, .y = 300, .size = 420, .angle = -35,
              .color = WallCrashLook::stormColor});
}

}  // namespace wallCrashFighter
