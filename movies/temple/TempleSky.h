#pragma once
// The background, 800 × 600 and never moved by the camera: a sunset over misty ranges and
// a pagoda on a far hill.
#include "Scenery.h"

namespace temple {

struct TempleSky : kit::Backdrop {
    RT_CLASS("qarn.map.temple::TempleSky")
    TempleSky();
};

}  // namespace temple
