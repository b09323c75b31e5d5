/*
 * Paints the knock-out scene by adding four timed marks to an ember-veiled overlay of 120 frames.
 */
#include "DestructiveFinish.h"

#include "FinisherInk.h"

namespace cinematicFighter {

using kit::Mark;

DestructiveFinish::DestructiveFinish(SceneSide side)
    : OverlayClip({.frames = 120, .veil = finisherInk::ember, .veilAlpha = 0.45}) {
    namespace ink = finisherInk;
    // The left version aims at 560, the right one at 800 - 560 = 240.
    const double target = across(side, 560);
    art.mark({.kind = Mark::Kind::Blast, .from = 1, .to = 50, .x = target, .y = 320, .size = 420, .color = ink::violet});
    art.mark({.kind = Mark::Kind::Shards, .from = 8, .to = 70, .x = target, .y = 320, .size = 360, .color = ink::pale});
    art.mark({.kind = Mark::Kind::Crack, .from = 20, .to = 120, .x = target, .y = 470, .size = 300, .color = ink::ash});
    // Centred at 400, the slash needs only its angle mirrored: 12 degrees becomes 168.
    art.mark({.kind = Mark::Kind::Slash, .from = 1, .to = 24, .x = 400, .y = 300, .size = 800,
              .angle = heading(side, 12), .color = ink::cyan});
}

}  // namespace cinematicFighter
