#pragma once
// The background, 800 × 600 and never moved by the camera: a night sky with stars and a full
// moon over a far town's lit skyline, and the sea with the moon's path on it.
#include "Scenery.h"

namespace harbour {

struct HarbourSky : kit::Backdrop {
    RT_CLASS("qarn.map.harbour::HarbourSky")
    HarbourSky();
};

}  // namespace harbour
