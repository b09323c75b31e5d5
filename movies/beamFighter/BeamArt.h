#pragma once
// The beam fighter's rays drawn as shaded shapes: a long bar of light ahead of the clip's
// origin, swelling in over its first frames and thinning out over its last, a soft halo
// around it, a shaded body lit along its top edge, a white-hot core and a bright muzzle
// where it leaves the hands. The laser and the great beam both use it, at their sizes.
#include <cstdint>

#include "rt/Graphics.h"

namespace beamFighter {

struct Ray {
    double length;     // ahead of the origin, in pixels
    double width;      // the body's full width at full strength
    uint32_t body;     // the shaded body's colour
    uint32_t core;     // the core's and the muzzle's colour
    int growFrames;    // frames to full strength from frame `from`
    int from;          // first frame drawn
    int to;            // last frame drawn, thinning over the last `growFrames`
};

struct BeamArt {
    // Paints `ray` as frame `frame` shows it (nothing outside its frames).
    static void paint(rt::Graphics& g, const Ray& ray, int frame);
};

}  // namespace beamFighter
