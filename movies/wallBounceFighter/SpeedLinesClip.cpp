/*
 * Scatters seven wind streaks by index arithmetic, so the layout is the same each time.
 */
#include "SpeedLinesClip.h"

#include "WallBounceLook.h"

namespace wallBounceFighter {

SpeedLinesClip::SpeedLinesClip() : OverlayClip({.frames = 12, .loopAt = 10}) {
    label(1, "loop");
    // For i = 4 the streak starts on frame 2 at x 500, y 104, in amber.
    for (int i = 0; i < 7; ++i)
        art.mark({.kind = kit::Mark::Kind::Wind, .from = 1 + i % 3, .to = 10, .x = 80.0 + i * 105, .y = 60.0 + (i * 131) % 480,
                  .size = 300, .angle = 180, .color = i % 2 ? WallBounceLook::white : WallBounceLook::amber});
}

}  // namespace wallBounceFighter
