/*
 * Layers four marks on the line x = 400, started one after another on frames 1, 4, 8 and 12; the
 * last ends on 34, before the clip's 36 frames are over.
 */
#include "TransformOverlay.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

TransformOverlay::TransformOverlay() : OverlayClip({.frames = 36}) {
    // The marks use stage coordinates, so any other position would shift the picture.
    at(1, [this] { x = 0, y = 0; });
    art.mark({.kind = Mark::Kind::Petals, .from = 1, .to = 30, .x = 400, .y = 300, .size = 600, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Crack, .from = 4, .to = 34, .x = 400, .y = 560, .size = 700, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Rock, .from = 8, .to = 34, .x = 400, .y = 600, .size = 320, .color = colours::stone});
    art.mark({.kind = Mark::Kind::Ring, .from = 12, .to = 30, .x = 400, .y = 560, .size = 500, .color = colours::jade});
}

}  // namespace cloneSummonFighter
