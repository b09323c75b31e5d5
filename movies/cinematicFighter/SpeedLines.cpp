/*
 * Scatters six streaks over the screen; parity picks the colour and the pair picks the slant.
 */
#include "SpeedLines.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

SpeedLines::SpeedLines(int which) : OverlayClip({.frames = 14, .loopAt = 12}) {
    label(1, "loop");
    const uint32_t color = which % 2 ? 0xFFFFFF : CinematicLook::cyan;
    const double slant = which <= 2 ? 0 : 90;
    // Starts are staggered over frames 1 to 3, and the height wraps: i = 5 gives 80 + 485 % 440 =
    // 125.
    for (int i = 0; i < 6; ++i)
        art.mark({.kind = Mark::Kind::Wind, .from = 1 + i % 3, .to = 12, .x = 120.0 + i * 110, .y = 80.0 + (i * 97) % 440,
                  .size = 260, .angle = slant, .color = color});
}

}  // namespace cinematicFighter
