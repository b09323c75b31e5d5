#pragma once
// The map layer, in the fighters' plane: a sandstone arch, the fallen pillar across two
// stumps (the platform), cacti and a great beast's skull, the banded rock of the ground, and
// vultures circling high over it.
#include "rt/MovieClip.h"

namespace canyon {

struct CanyonFloor : rt::MovieClip {
    RT_CLASS("qarn.map.canyon::CanyonFloor")
    CanyonFloor();
};

}  // namespace canyon
