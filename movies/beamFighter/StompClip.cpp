/*
 * Sketches an eight-frame landing effect and shakes the screen as it starts.
 */
#include "StompClip.h"

#include "BeamLook.h"

namespace beamFighter {

using K = kit::Mark::Kind;

StompClip::StompClip() : TickOverlayClip({.frames = 8}) {
    art.mark({.kind = K::Crack, .from = 1, .to = 8, .size = 110, .color = 0xB8A890});
    art.mark({.kind = K::Smoke, .from = 1, .to = 8, .y = -10, .size = 90, .color = 0xD8D0C0});
    // Ends at frame 6, two frames before the crack and smoke.
    art.mark({.kind = K::Ring, .from = 1, .to = 6, .size = 120, .color = BeamLook::lightColor});
    at(1, rootCtrl.effect.shake(5, 5));
}

}  // namespace beamFighter
