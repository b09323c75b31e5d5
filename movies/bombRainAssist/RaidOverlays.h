#pragma once
// The raid's two screen overlays, laid over the whole game and played by themselves at
// the stage's rate: `xc` (the squadron's shadow sweeping over a darkened sky, 339 frames)
// and `hyear` (the ringing after the blasts: a white haze that fades, 97 frames). Each
// takes itself off its parent at its last frame.
#include "OverlayClip.h"

namespace bombRain {

struct SquadronOverlay : kit::OverlayClip {
    RT_CLASS("bombRainAssist::xc")
    SquadronOverlay();
};

struct RingingOverlay : kit::OverlayClip {
    RT_CLASS("bombRainAssist::hyear")
    RingingOverlay();
};

}  // namespace bombRain
