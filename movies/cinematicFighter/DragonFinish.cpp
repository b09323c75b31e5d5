/*
 * Stages a 330-frame scene as overlapping marks, all centred on x 400, so it needs no mirrored
 * form.
 */
#include "DragonFinish.h"

#include "FinisherInk.h"

namespace cinematicFighter {

using kit::Mark;

DragonFinish::DragonFinish() : OverlayClip({.frames = 330, .veil = finisherInk::night, .veilAlpha = 0.85}) {
    namespace ink = finisherInk;
    art.mark({.kind = Mark::Kind::Flame, .from = 1, .to = 140, .x = 400, .y = 520, .size = 380, .color = ink::cyan});
    art.mark({.kind = Mark::Kind::Wind, .from = 40, .to = 160, .x = 400, .y = 300, .size = 600, .angle = -70, .color = ink::pale});
    // The blast starts on frame 140, where the flame ends, and the ring and shards start before it
    // is over, leaving no empty stretch.
    art.mark({.kind = Mark::Kind::Blast, .from = 140, .to = 220, .x = 400, .y = 260, .size = 520, .color = ink::violet});
    art.mark({.kind = Mark::Kind::Ring, .from = 180, .to = 300, .x = 400, .y = 300, .size = 460, .color = ink::cyan});
    art.mark({.kind = Mark::Kind::Shards, .from = 200, .to = 330, .x = 400, .y = 300, .size = 420, .color = ink::pale});
}

}  // namespace cinematicFighter
