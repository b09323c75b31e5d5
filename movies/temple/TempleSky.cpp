/*
 * Paints the backdrop in painter's order: sky gradient, sun, clouds, then the hills from far to
 * near, with the pagoda between the first ridge and the two nearer ones. Moving a call changes
 * what covers what.
 */
#include "TempleSky.h"

#include <tuple>

#include "Scenery.h"
#include "TempleLayout.h"

namespace temple {

namespace {

using namespace kit::scenery;

constexpr double kW = 800, kH = 600;

// The pagoda on the far hill: five roofs narrowing upward, in silhouette.
void pagoda(rt::Graphics& g, double x, double base) {
    const uint32_t tone = 0x4A2A48;
    for (int i = 0; i < 5; ++i) {
        // Each storey starts 24 higher than the one below but is 26 tall, so neighbours overlap by
        // 2 and no gap shows between them. With a base of 322, `w` runs from 60 down to 24 and `y`
        // from 296 up to 200.
        const double w = 60 - i * 9, y = base - 26 - i * 24;
        g.beginFill(tone);
        g.drawRect(x - w * 0.32, y, w * 0.64, 26);
        g.endFill();
        g.beginFill(tone);
        g.moveTo(x - w * 0.75, y + 4);
        g.curveTo(x - w * 0.4, y - 2, x - w * 0.3, y - 10);
        g.lineTo(x + w * 0.3, y - 10);
        g.curveTo(x + w * 0.4, y - 2, x + w * 0.75, y + 4);
        g.endFill();
    }
    g.beginFill(tone);
    g.drawRect(x - 1.5, base - 170, 3, 36);
    g.endFill();
}

void paint(rt::Graphics& g) {
    vertical(g, 0, 0, kW, kH, {0x2A1A4A, 0x7A2E56, 0xD8583E, 0xFFB860}, {0, 90, 170, 230});
    glow(g, 470, 360, 220, 0xFFD080, 0.5);
    ellipse(g, 470, 360, 64, 64, 0xFFE6A0, 0);
    // Thin clouds across the sun.
    for (auto [cx, cy, w] : {std::tuple{380.0, 330.0, 200.0}, {520, 372, 160}, {90, 220, 220}, {620, 180, 180}}) {
        g.beginFill(0xFF9A70, 0.5);
        g.drawEllipse(cx, cy, w, 10);
        g.endFill();
    }
    ridge(g, 0x8A3A5C, -20, kW + 20, kH, {360, 330, 350, 300, 340, 320, 290, 330, 350}, 1, 0.9);
    pagoda(g, 640, 322);
    ridge(g, 0x6A2A4E, -20, kW + 20, kH, {410, 380, 400, 370, 395, 385, 405, 375, 400}, 1);
    ridge(g, 0x4A1E3C, -20, kW + 20, kH, {440, 430, 420, 436, 428, 440, 424, 432, 438}, 1);
}

}  // namespace

TempleSky::TempleSky() : Backdrop(paint) {}

}  // namespace temple
