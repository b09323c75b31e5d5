#pragma once
// Drawing helpers for stage art in the game's flat, outlined style: gradients, ridges of
// hills or peaks, outlined shapes, speckled textures and a fixed-seed scatter for details
// (stars, snow, stones) that must be the same on every load. The background is a
// `Backdrop`; an animated prop is a `PropClip`, repainted on each of its frames:
//
//   place(1, 1, "lamp", [] { return std::make_shared<kit::PropClip>(8, [](rt::Graphics& g, int f) {
//       kit::scenery::glow(g, 0, 0, 30 + f, 0xFFC060, 0.4); }); });
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"

namespace kit {

namespace scenery {

// The outline of stage props, the figures' own.
inline constexpr uint32_t kOutline = 0x141018;

// Numbers from a fixed seed: the same sequence on every load.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    double next();                       // [0, 1)
    double between(double a, double b);  // [a, b)

private:
    uint32_t state_;
};

// Fills (x, y, w, h) with a top-to-bottom gradient through the colours at the ratios
// (0 at the top, 255 at the bottom).
void vertical(rt::Graphics& g, double x, double y, double w, double h, const std::vector<uint32_t>& colors,
              const std::vector<double>& ratios, const std::vector<double>& alphas = {});
// A soft round light fading to nothing at radius r.
void glow(rt::Graphics& g, double cx, double cy, double r, uint32_t color, double alpha);
// A silhouette from x0 to x1 filled down to `base`: the crest passes through the heights
// at even steps, in rolling curves (`round` 1) or sharp peaks (0).
void ridge(rt::Graphics& g, uint32_t color, double x0, double x1, double base, const std::vector<double>& crest,
           double round = 1, double alpha = 1);
// A band along the whole width from the line `top` down to `bottom`, its top edge rising
// by `rise` and its bottom edge sagging by `sag` between points `step` apart: a strip of
// snow or sand.
void wavyBand(rt::Graphics& g, double width, double top, double bottom, double rise, double sag, uint32_t fill,
              double step = 80);
// `count` particles from a fixed scatter falling through the band from `top`, `height`
// high, between x0 and x1, each 1 to `maxLaps` whole times per loop, so that a loop is
// seamless; `t` is the loop's time (0 to 1). Each is handed over with its place, its own
// phase (0 to 2π) and its number, to be drawn.
void fall(int count, uint32_t seed, double x0, double x1, double top, double height, double t, int maxLaps,
          const std::function<void(double x, double y, double phase, double laps, int i)>& draw);
// A closed outlined polygon.
void polygon(rt::Graphics& g, const std::vector<rt::Point>& points, uint32_t fill, double thickness = 2,
             uint32_t outline = kOutline);
// An outlined rectangle, and one with rounded corners.
void block(rt::Graphics& g, double x, double y, double w, double h, uint32_t fill, double thickness = 2,
           uint32_t outline = kOutline);
void rounded(rt::Graphics& g, double x, double y, double w, double h, double corner, uint32_t fill,
             double thickness = 2, uint32_t outline = kOutline);
void ellipse(rt::Graphics& g, double cx, double cy, double rx, double ry, uint32_t fill, double thickness = 2,
             uint32_t outline = kOutline);
// A w × h picture of specks: one pixel in `oneIn` takes one of the tones, half to
// three-quarters opaque; shown stretched, as a strip of pebbles or grain.
std::shared_ptr<rt::BitmapData> speckles(int w, int h, const std::vector<uint32_t>& tones, int oneIn, uint32_t seed);

}  // namespace scenery

// A stage's background "bg": painted once into an 800 × 600 picture, so that whatever the
// painting runs past the screen's edges is cut there.
class Backdrop : public rt::Bitmap {
public:
    explicit Backdrop(const std::function<void(rt::Graphics&)>& paint);
};

// A prop whose drawing changes on each of its frames; it plays by itself and loops.
class PropClip : public rt::MovieClip {
public:
    using Paint = std::function<void(rt::Graphics&, int frame)>;
    PropClip(int frames, Paint paint);
};

}  // namespace kit
