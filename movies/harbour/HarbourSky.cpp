/*
 * Paints the night backdrop with one function handed to Backdrop, working from the back forwards:
 * sky, stars, moon, town, sea. Later steps cover parts of earlier ones, so the order matters. The
 * scattered details come from generators with fixed seeds, which keeps their layout the same at
 * every painting.
 */
#include "HarbourSky.h"

#include <algorithm>
#include <tuple>

#include "HarbourLayout.h"
#include "Scenery.h"

namespace harbour {

namespace {

using namespace kit::scenery;

constexpr double kW = 800, kH = 600;
constexpr double kHorizon = 392;

void stars(rt::Graphics& g) {
    Scatter rng(0x51A2u);
    for (int i = 0; i < 90; ++i) {
        // Stars stop 120 px above the horizon, which clears the tallest house with its roof: 70 +
        // 60 * 0.45 = 97 px.
        const double x = rng.between(0, kW), y = rng.between(0, kHorizon - 120), r = rng.between(0.6, 1.8);
        g.beginFill(0xFFF6DC, rng.between(0.35, 0.9));
        g.drawCircle(x, y, r);
        g.endFill();
    }
}

void moon(rt::Graphics& g) {
    glow(g, 590, 130, 150, 0xBFD4FF, 0.35);
    glow(g, 590, 130, 70, 0xFFF6DC, 0.5);
    ellipse(g, 590, 130, 44, 44, 0xF4EBC8, 2, 0x8E8A76);
    // Its seas, one fill each.
    for (auto [x, y, r] : {std::tuple{576.0, 118.0, 10.0}, {602.0, 142.0, 7.0}, {600.0, 114.0, 5.0}}) {
        g.beginFill(0xD9CFA8);
        g.drawCircle(x, y, r);
        g.endFill();
    }
}

// The far town across the bay: roofs and towers in two tones, with lit windows.
void town(rt::Graphics& g) {
    ridge(g, 0x1B2A4A, 0, kW, kHorizon, {330, 300, 318, 286, 310, 296, 322, 290, 312}, 1);
    Scatter rng(0x70E1u);
    double x = -10;
    while (x < kW) {
        // The width is cut to the space left, so the last house ends at the right edge instead of
        // running past it.
        const double w = std::min(rng.between(26, 60), kW - x), h = rng.between(24, 70);
        g.beginFill(0x14203A);
        g.drawRect(x, kHorizon - h, w, h);
        g.endFill();
        // A pointed roof on some houses.
        if (rng.next() < 0.5) {
            g.beginFill(0x14203A);
            g.moveTo(x - 3, kHorizon - h);
            g.lineTo(x + w / 2, kHorizon - h - w * 0.45);
            g.lineTo(x + w + 3, kHorizon - h);
            g.endFill();
        }
        // The margins keep windows off the walls: a house 26 px wide and 24 high has room for one
        // row of two.
        for (double wy = kHorizon - h + 8; wy < kHorizon - 8; wy += 12)
            for (double wx = x + 5; wx < x + w - 8; wx += 11)
                if (rng.next() < 0.3) {
                    g.beginFill(kLamplight, rng.between(0.5, 0.9));
                    g.drawRect(wx, wy, 4, 5);
                    g.endFill();
                }
        x += w + rng.between(2, 14);
    }
    // A lighthouse on the point, its beam across the sky.
    g.beginFill(0xFFE9A8, 0.12);
    // The beam widens from the lamp to the left edge and is drawn before the tower, which then
    // covers its tip.
    g.moveTo(120, 250);
    g.lineTo(0, 200);
    g.lineTo(0, 262);
    g.endFill();
    polygon(g, {{110, kHorizon}, {114, 262}, {126, 262}, {130, kHorizon}}, 0xD8D2C4, 1.5);
    block(g, 112, 252, 16, 10, 0xFFE9A8, 1.5);
    glow(g, 120, 257, 26, 0xFFE9A8, 0.6);
}

void sea(rt::Graphics& g) {
    vertical(g, 0, kHorizon, kW, kH - kHorizon, {0x20365E, kWater, 0x081428}, {0, 120, 255});
    // The moon's path: broken streaks narrowing to the horizon.
    Scatter rng(0x5EA5u);
    for (int i = 0; i < 60; ++i) {
        // Squaring t crowds the streaks towards the horizon, while their spread grows and their
        // alpha falls with t: 0.5 gives y 446, 55 px to either side and alpha 0.425.
        const double t = rng.next(), y = kHorizon + 4 + t * t * 200, spread = 10 + t * 90;
        const double w = rng.between(6, 16) * (0.5 + t);
        g.beginFill(0xF4EBC8, 0.6 - 0.35 * t);
        // 590 is the moon's x, so the path has to move with the moon.
        g.drawRect(590 + rng.between(-spread, spread) - w / 2, y, w, 1.5 + t * 2);
        g.endFill();
    }
}

void paint(rt::Graphics& g) {
    vertical(g, 0, 0, kW, kHorizon, {0x070D24, 0x142552, 0x35507E}, {0, 150, 255});
    stars(g);
    moon(g);
    town(g);
    sea(g);
}

}  // namespace

HarbourSky::HarbourSky() : Backdrop(paint) {}

}  // namespace harbour
