#pragma once
// Drawing helpers for the effect library's placeholder art: glows, star bursts, rings,
// slashes, puffs, flames, shards and bolts, drawn into a clip's graphics in the symbol's
// own coordinates (origin at the point the effect is played at).
#include <cstdint>

#include "rt/Graphics.h"

namespace fx {

class Pen {
public:
    explicit Pen(rt::Graphics& g) : g_(g) {}

    // A soft round light fading to nothing at radius r.
    void glow(double cx, double cy, double r, uint32_t color, double alpha);
    // A soft elliptical light.
    void glowEllipse(double cx, double cy, double rx, double ry, uint32_t color, double alpha);
    // A star of `rays` points between radii inner and outer, turned by `turn` degrees.
    void star(double cx, double cy, int rays, double inner, double outer, double turn, uint32_t color, double alpha);
    void ring(double cx, double cy, double r, double thickness, uint32_t color, double alpha);
    void ellipseRing(double cx, double cy, double rx, double ry, double thickness, uint32_t color, double alpha);
    void disc(double cx, double cy, double r, uint32_t color, double alpha);
    // A thin crescent blade centred on (cx, cy) along `angle` degrees.
    void slash(double cx, double cy, double angle, double length, double width, uint32_t color, double alpha);
    // An arc of a circle from a0 to a1 degrees (0 is +x, 90 is +y).
    void arc(double cx, double cy, double r, double a0, double a1, double thickness, uint32_t color, double alpha);
    // A tongue of flame standing on (cx, baseY).
    void flame(double cx, double baseY, double width, double height, uint32_t color, double alpha);
    // A diamond shard from (cx, cy) pointing along `angle` degrees.
    void shard(double cx, double cy, double angle, double length, double width, uint32_t color, double alpha);
    // A zigzag bolt between two points; `seed` picks the kinks.
    void bolt(double x0, double y0, double x1, double y1, int kinks, unsigned seed, double thickness, uint32_t color,
              double alpha);
    void line(double x0, double y0, double x1, double y1, double thickness, uint32_t color, double alpha);
    void rect(double x, double y, double w, double h, uint32_t color, double alpha);

private:
    rt::Graphics& g_;
};

}  // namespace fx
