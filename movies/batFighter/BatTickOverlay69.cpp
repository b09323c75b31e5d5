#include "BatTickOverlay69.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatTickOverlay69::BatTickOverlay69()
    : TickOverlayClip({.frames = 69, .veil = 0x000000, .veilAlpha = 0.7, .firstScripted = 2}) {
    art.mark({.kind = Mark::Kind::Shadow, .from = 2, .to = 68, .x = 400, .y = 600, .size = 420, .color = BatCompanionLook::night});
    art.mark({.kind = Mark::Kind::Aura, .from = 30, .to = 68, .x = 400, .y = 320, .size = 260, .color = BatCompanionLook::violet});
}

}  // namespace batFighter
