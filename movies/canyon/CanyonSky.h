#pragma once
// The background, 800 × 600 and never moved by the camera: a hot sky with a white sun over
// mesas fading into the haze.
#include "Scenery.h"

namespace canyon {

struct CanyonSky : kit::Backdrop {
    RT_CLASS("qarn.map.canyon::CanyonSky")
    CanyonSky();
};

}  // namespace canyon
