#include "BatTickOverlay203.h"

#include "BatCompanionLook.h"

namespace batFighter {

using kit::Mark;

BatTickOverlay203::BatTickOverlay203() : TickOverlayClip({.frames = 203}) {
    art.mark({.kind = Mark::Kind::Orb, .from = 1, .to = 202, .x = 560, .y = 260, .size = 170, .color = BatCompanionLook::blood,
              .toX = 560, .toY = 150});
    art.mark({.kind = Mark::Kind::Ring, .from = 60, .to = 202, .x = 560, .y = 150, .size = 300, .color = BatCompanionLook::blood});
}

}  // namespace batFighter
