/*
 * Draws the title card as three overlapping marks centred on (400, 300).
 */
#include "ScreenTitle.h"

#include "GiantFormLook.h"

namespace giantFormFighter {

using kit::Mark;

ScreenTitle::ScreenTitle() : OverlayClip({.frames = FRAMES}) {
    // Clears any offset the clip was added with, so the marks' coordinates count from its parent's
    // origin.
    at(1, [this] {
        x = 0;
        y = 0;
    });
    art.mark({.kind = Mark::Kind::Rock, .from = 1, .to = 48, .x = 400, .y = 300, .size = 420, .color = GiantFormLook::stoneColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 6, .to = 48, .x = 400, .y = 300, .size = 520, .color = GiantFormLook::jadeColor});
    art.mark({.kind = Mark::Kind::Aura, .from = 12, .to = 44, .x = 400, .y = 300, .size = 360, .color = GiantFormLook::jadeColor});
}

}  // namespace giantFormFighter
