#include "BatTickOverlay1014.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatTickOverlay1014::BatTickOverlay1014() : TickOverlayClip({.frames = 1014, .veil = 0x0C0618, .veilAlpha = 0.8}) {
    for (int i = 0; i < 6; ++i)
        art.mark({.kind = Mark::Kind::Shadow, .from = 1 + 90 * i, .to = 1013, .x = 80.0 + 128 * i, .y = 600,
                  .size = 200, .color = BatCompanionLook::night});
    for (int i = 0; i < 5; ++i)
        art.mark({.kind = Mark::Kind::Ring, .from = 100 + 180 * i, .to = 260 + 180 * i, .x = 400, .y = 300,
                  .size = 320.0 + 60 * i, .color = BatCompanionLook::violet});
    art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 1013, .x = 400, .y = 320, .size = 300, .color = BatCompanionLook::violet});
}

}  // namespace batFighter
