#pragma once
// The background, 800 × 600 and never moved by the camera: a dawn sky over three ranges of
// snow-capped peaks, the nearest dark with pines.
#include "Scenery.h"

namespace snowPass {

struct SnowSky : kit::Backdrop {
    RT_CLASS("qarn.map.snowPass::SnowSky")
    SnowSky();
};

}  // namespace snowPass
