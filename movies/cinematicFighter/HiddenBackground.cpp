/*
 * Draws a backdrop from two marks that both last all 600 frames, so no frame of it is bare.
 */
#include "HiddenBackground.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

HiddenBackground::HiddenBackground() : DrawnClip(600) {
    at(1, toBack());
    art.mark({.kind = Mark::Kind::Shadow, .from = 1, .to = 600, .x = 0, .y = -200, .size = 1600, .color = CinematicLook::ink});
    art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 600, .x = 0, .y = -200, .size = 700, .color = 0x2A1848});
}

}  // namespace cinematicFighter
