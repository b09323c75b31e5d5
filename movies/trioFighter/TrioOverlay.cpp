#include "TrioOverlay.h"

#include "TrioLook.h"

namespace trioFighter {

TrioOverlay::TrioOverlay() : OverlayClip({.frames = 2, .removes = false, .veil = 0x0A1A20, .veilAlpha = 0.45}) {
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 1, .to = 2, .x = 400, .y = 300, .size = 160, .color = TrioLook::blinkColor});
}

}  // namespace trioFighter
