/*
 * Paints a still backdrop in one pass from far to near: sky, sun, three ranges and a row of pines.
 * Each later range has lower peaks, a darker rock colour and shallower snow, which gives the
 * depth.
 */
#include "SnowSky.h"

#include <algorithm>
#include <vector>

#include "Scenery.h"
#include "SnowLayout.h"

namespace snowPass {

namespace {

using namespace kit::scenery;

constexpr double kW = 800, kH = 600;

// A range of sharp peaks with snow on their tops: the caps are the same crest lowered.
void range(rt::Graphics& g, uint32_t rock, uint32_t cap, const std::vector<double>& crest, double capDepth) {
    ridge(g, rock, -20, kW + 20, kH, crest, 0);
    // Crest points are spread evenly from -20 to 820, so 11 of them lie 84 apart.
    const double step = (kW + 40) / double(crest.size() - 1);
    for (size_t i = 1; i + 1 < crest.size(); ++i) {
        // Smaller y is higher, so a peak is below both neighbours in value. The divisions by the
        // slopes further down need neighbouring crest values to differ.
        if (crest[i] > crest[i - 1] || crest[i] > crest[i + 1]) continue;  // not a peak
        const double x = -20 + step * double(i), y = crest[i];
        const double left = (crest[i - 1] - y) / step, right = (crest[i + 1] - y) / step;
        // The depth is cut to the nearer valley, so the cap's corners stay on the slopes. For 330
        // between 380 and 360 it is 30, not 34.
        const double d = std::min(capDepth, std::min(crest[i - 1], crest[i + 1]) - y);
        g.beginFill(cap);
        g.moveTo(x, y);
        g.lineTo(x + d / right, y + d);
        g.lineTo(x + d / right * 0.45, y + d * 0.7);
        g.lineTo(x, y + d * 0.95);
        g.lineTo(x - d / left * 0.5, y + d * 0.7);
        g.lineTo(x - d / left, y + d);
        g.endFill();
    }
}

// A row of pine silhouettes along a line.
void pines(rt::Graphics& g, uint32_t color, double baseY, double size, uint32_t seed) {
    Scatter rng(seed);
    // Steps of 0.5 to 0.9 sizes against trees 0.84 wide make neighbours overlap more often than
    // not.
    for (double x = -10; x < kW + 10; x += size * rng.between(0.5, 0.9)) {
        const double h = size * rng.between(1.6, 2.4), y = baseY + rng.between(-6, 6);
        g.beginFill(color);
        g.moveTo(x, y - h);
        g.lineTo(x + size * 0.42, y);
        g.lineTo(x - size * 0.42, y);
        g.endFill();
    }
}

void paint(rt::Graphics& g) {
    vertical(g, 0, 0, kW, kH, {0x5B74B0, 0xA9B4DA, 0xF0C6C8, 0xFFE2C0}, {0, 110, 190, 235});
    glow(g, 220, 330, 160, 0xFFE9C8, 0.55);
    ellipse(g, 220, 330, 30, 30, 0xFFF4E0, 0);
    range(g, 0xA7B2D6, 0xF4F6FF, {330, 250, 300, 190, 280, 230, 310, 200, 290, 240, 320}, 46);
    range(g, 0x7E8CB6, 0xE6ECFA, {380, 330, 360, 280, 370, 340, 300, 360, 320, 350, 390}, 34);
    range(g, 0x4E5E86, 0xD4DCF0, {430, 400, 420, 380, 430, 410, 390, 420, 400, 425, 410}, 18);
    pines(g, 0x263C4A, 440, 26, 0x9E11u);
}

}  // namespace

SnowSky::SnowSky() : Backdrop(paint) {}

}  // namespace snowPass
