#pragma once
// The map layer, in the fighters' plane: the hall's red pillars, lattice and long tiled roof,
// the bell under the gate and the balcony over it (the platform), a blossoming tree at the
// right, the stone-tiled court, and petals drifting behind the fighters.
#include "rt/MovieClip.h"

namespace temple {

struct TempleCourt : rt::MovieClip {
    RT_CLASS("qarn.map.temple::TempleCourt")
    TempleCourt();
};

}  // namespace temple
