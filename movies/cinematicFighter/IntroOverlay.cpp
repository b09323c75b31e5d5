/*
 * Draws one of four cut-ins, chosen by number, on a 62-frame looping overlay.
 */
#include "IntroOverlay.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;
using L = CinematicLook;

IntroOverlay::IntroOverlay(int which) : OverlayClip({.frames = 62, .loopAt = 60, .veil = which == 4 ? 0x06202A : L::ink, .veilAlpha = 0.8}) {
    // The marks below last from frame 1 to 62, so a return to frame 20 changes nothing in which of
    // them show.
    label(20, "loop");
    // Only 4 is cyan; the second picture has its own colours and does not use this one.
    const uint32_t color = which == 4 ? L::cyan : L::violet;
    switch (which) {
        case 1:
            art.mark({.kind = Mark::Kind::Shadow, .from = 1, .to = 62, .x = 400, .y = 320, .size = 360, .color = 0x000000});
            art.mark({.kind = Mark::Kind::Ring, .from = 1, .to = 62, .x = 400, .y = 300, .size = 420, .color = color});
            break;
        case 2:
            art.mark({.kind = Mark::Kind::Slash, .from = 1, .to = 62, .x = 400, .y = 300, .size = 700, .angle = -20, .color = 0xFFFFFF});
            art.mark({.kind = Mark::Kind::Spark, .from = 1, .to = 62, .x = 560, .y = 240, .size = 160, .color = L::cyan});
            break;
        // Cuts 3 and 4 share this picture and differ only in veil and aura colour.
        default:
            art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 62, .x = 400, .y = 300, .size = 640, .color = color});
            art.mark({.kind = Mark::Kind::Petals, .from = 1, .to = 62, .x = 400, .y = 260, .size = 500, .color = 0xE8E0FF});
            break;
    }
}

}  // namespace cinematicFighter
