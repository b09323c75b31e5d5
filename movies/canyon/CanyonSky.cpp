/*
 * Paints the whole sky once, back to front, through a single function handed to the backdrop. Far
 * mesas come first, then a haze, then nearer mesas and a ridge, so the order of the calls alone
 * makes the depth.
 */
#include "CanyonSky.h"

#include <tuple>

#include "CanyonLayout.h"
#include "Scenery.h"

namespace canyon {

namespace {

using namespace kit::scenery;

constexpr double kW = 800, kH = 600;

// A flat-topped mesa, its cliffs in two tones.
void mesa(rt::Graphics& g, double x, double w, double top, double base, uint32_t face, uint32_t shade) {
    g.beginFill(face);
    g.moveTo(x - w * 0.1, base);
    g.lineTo(x, top + 10);
    g.lineTo(x + 8, top);
    g.lineTo(x + w - 8, top);
    g.lineTo(x + w, top + 12);
    g.lineTo(x + w * 1.1, base);
    g.endFill();
    // Bands sit 34 apart and stop 20 above the base: a top of 300 and a base of 600 give eight, at
    // 330 to 568.
    for (double y = top + 30; y < base - 20; y += 34) {
        g.beginFill(shade, 0.45);
        g.drawRect(x + (y - top) * -0.1 * 0.1, y, w * 0.62, 5);
        g.endFill();
    }
    g.beginFill(shade);
    g.moveTo(x + w * 0.62, top);
    g.lineTo(x + w - 8, top);
    g.lineTo(x + w, top + 12);
    g.lineTo(x + w * 1.1, base);
    g.lineTo(x + w * 0.7, base);
    g.endFill();
}

void paint(rt::Graphics& g) {
    vertical(g, 0, 0, kW, kH, {0x2A78C8, 0x74B4E8, 0xD8E8E8, 0xF8DCA8}, {0, 110, 200, 240});
    glow(g, 170, 110, 130, 0xFFFFF0, 0.6);
    ellipse(g, 170, 110, 36, 36, 0xFFFFF4, 0);
    for (auto [cx, cy, w] : {std::tuple{420.0, 90.0, 150.0}, {600, 150, 110}, {40, 220, 120}}) {
        g.beginFill(0xFFFFFF, 0.6);
        g.drawEllipse(cx, cy, w, w * 0.22);
        g.endFill();
    }
    mesa(g, -40, 200, 300, kH, 0xE8A878, 0xD09060);
    mesa(g, 300, 150, 270, kH, 0xE0A070, 0xC88858);
    mesa(g, 560, 260, 310, kH, 0xE8A878, 0xD09060);
    // One colour at both ends, only its opacity rising from 0 to 0.55. It must stay between the
    // two groups of mesas, or the near ones would fade too.
    vertical(g, 0, 330, kW, 90, {0xF8DCA8, 0xF8DCA8}, {0, 255}, {0, 0.55});
    mesa(g, 120, 140, 360, kH, 0xC87A4E, 0xA8603A);
    mesa(g, 470, 110, 370, kH, 0xC87A4E, 0xA8603A);
    ridge(g, 0xB06A40, -20, kW + 20, kH, {430, 420, 434, 416, 428, 424, 436, 418, 430}, 1);
}

}  // namespace

CanyonSky::CanyonSky() : Backdrop(paint) {}

}  // namespace canyon
