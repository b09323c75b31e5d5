#pragma once
// The map layer, in the fighters' plane and as wide as the stage: a tree line and a fence
// behind a strip of grass and earth, a wooden ledge on two posts (the platform) with a
// flag, the pebbles of the ground as a picture, and a portal sign ("logobrelt").
#include "rt/MovieClip.h"

namespace map0 {

struct Map0Scenery : rt::MovieClip {
    RT_CLASS("qarn.map.map0::Map0Scenery")
    Map0Scenery();
};

}  // namespace map0
