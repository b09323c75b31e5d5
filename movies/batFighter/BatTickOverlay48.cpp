#include "BatTickOverlay48.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatTickOverlay48::BatTickOverlay48() : TickOverlayClip({.frames = 48, .veil = 0x06140E, .veilAlpha = 0.35}) {
    for (int i = 0; i < 4; ++i)
        art.mark({.kind = Mark::Kind::Smoke, .from = 1 + 3 * i, .to = 47, .x = i % 2 ? 760.0 : 40.0,
                  .y = i < 2 ? 80.0 : 540.0, .size = 220, .color = BatCompanionLook::glow});
    art.mark({.kind = Mark::Kind::Ring, .from = 10, .to = 40, .x = 400, .y = 300, .size = 520, .color = BatCompanionLook::glow});
}

}  // namespace batFighter
