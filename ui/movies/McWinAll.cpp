/*
 * Paints the closing trophy picture with vector calls and sets it on a clip of one frame. The
 * constructor hands `place` a factory for each piece: a transparent frame, the rays, the trophy
 * and the heading lines. `trophy` draws everything into one shape from back to front, starting
 * with the laurel branches that `wreath` builds out of `leaf` calls, so later parts cover the ends
 * of earlier ones.
 */
#include "ui/movies/McWinAll.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

#include "rt/Point.h"
#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

using std::numbers::pi;

constexpr uint32_t LIGHT = 0xFFF4B0, MID = 0xF2B824, DEEP = 0xA8600C;

// Only opens the fill: the caller draws the part and ends the fill. The box has to match the
// part's own bounds, since the stops are spread over its width. For the bowl (x -66, width 132)
// the lightest stop, 110 of 255, falls at about x -9, a little left of the middle.
void goldAcross(rt::Graphics& g, double x, double y, double w, double h) {
    g.beginGradientFill(rt::GradientType::Linear, {DEEP, MID, LIGHT, MID, DEEP}, {1, 1, 1, 1, 1},
                        {0, 60, 110, 170, 255}, rt::Graphics::gradientBox(w, h, 0, x, y));
}

// One laurel leaf from (x, y) pointing along `angle` (radians), `len` long.
void leaf(rt::Graphics& g, double x, double y, double angle, double len) {
    // `w` is how far the control points stand off the axis; a quadratic curve reaches half of
    // that, so a leaf of length 26 has w 8.32 and bulges about 4.2 to each side.
    const double c = std::cos(angle), s = std::sin(angle), w = len * 0.32;
    auto at = [&](double along, double across) { return rt::Point{x + c * along - s * across, y + s * along + c * across}; };
    const auto tip = at(len, 0), l = at(len * 0.5, w), r = at(len * 0.5, -w);
    g.lineStyle(1.5, UIArt::INK);
    g.beginFill(0x5A9A3A);
    g.moveTo(x, y);
    g.curveTo(l.x, l.y, tip.x, tip.y);
    g.curveTo(r.x, r.y, x, y);
    g.endFill();
    g.lineStyle();
}

// A wreath of two laurel branches curving up around the cup.
void wreath(rt::Graphics& g) {
    for (int side : {-1, 1}) {
        for (int i = 0; i < 9; ++i) {
            // The angle runs from 0.62π to 1.06π, where the cosine is negative, so side 1 gives
            // the left branch and side -1 the right. For side 1 the first pair of leaves sits near
            // (-40, 45) and the last near (-106, 171).
            const double a = pi * (0.62 + 0.055 * i);
            const double x = side * 108 * std::cos(a), y = 150 - 108 * std::sin(a) * 1.05;
            // Side -1 mirrors the direction about the vertical axis, and the two offsets below
            // change sign with it, which keeps the branches symmetrical.
            const double out = side < 0 ? pi - (a - pi / 2) : a - pi / 2;
            leaf(g, x, y, out + (side < 0 ? -0.5 : 0.5) - pi / 2 * 0, 26);
            leaf(g, x, y, out + (side < 0 ? 0.9 : -0.9), 22);
        }
    }
}

// The cup, its origin the middle of its rim: handles, bowl, stem, a two-tier base with a
// plaque, and the shine.
std::shared_ptr<rt::Shape> trophy() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    wreath(g);
    for (int side : {-1, 1}) {
        // The same path is stroked twice: 8 of gold over 14 of ink leaves a rim of 3 on each side,
        // equal to the bowl's outline. The handles' ends lie inside the bowl, which is drawn later
        // and hides them.
        g.lineStyle(14, UIArt::INK);
        g.moveTo(side * 52, 10);
        g.curveTo(side * 104, 6, side * 88, 52);
        g.curveTo(side * 76, 80, side * 40, 84);
        g.lineStyle(8, MID);
        g.moveTo(side * 52, 10);
        g.curveTo(side * 104, 6, side * 88, 52);
        g.curveTo(side * 76, 80, side * 40, 84);
        g.lineStyle();
    }
    g.lineStyle(3, UIArt::INK);
    goldAcross(g, -66, 0, 132, 120);
    g.moveTo(-66, 0);
    g.lineTo(66, 0);
    g.curveTo(64, 96, 12, 118);
    g.lineTo(-12, 118);
    g.curveTo(-64, 96, -66, 0);
    g.endFill();
    goldAcross(g, -70, -8, 140, 14);
    g.drawRoundRect(-70, -8, 140, 14, 8, 8);
    g.endFill();
    goldAcross(g, -12, 118, 24, 30);
    g.drawRect(-12, 118, 24, 30);
    g.endFill();
    goldAcross(g, -34, 146, 68, 12);
    g.drawRoundRect(-34, 146, 68, 12, 6, 6);
    g.endFill();
    // Turned by a quarter circle, so this gradient runs from top to bottom, unlike the gold ones.
    g.beginGradientFill(rt::GradientType::Linear, {0x4A2A14, 0x2A160A}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(120, 34, pi / 2, -60, 158));
    g.drawRect(-60, 158, 120, 34);
    g.endFill();
    g.lineStyle();
    g.beginFill(MID);
    g.drawRect(-40, 166, 80, 18);
    g.endFill();
    // A red gem on the bowl, and the shine down its left side.
    g.lineStyle(2, UIArt::INK);
    g.beginGradientFill(rt::GradientType::Radial, {0xFFA0A0, 0xD0202A, 0x6A0A10}, {1, 1, 1}, {0, 130, 255},
                        rt::Graphics::gradientBox(30, 30, 0, -16, 32));
    g.moveTo(0, 34);
    g.lineTo(13, 48);
    g.lineTo(0, 62);
    g.lineTo(-13, 48);
    g.lineTo(0, 34);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.55);
    g.moveTo(-50, 8);
    g.curveTo(-48, 70, -18, 104);
    g.curveTo(-40, 70, -40, 8);
    g.lineTo(-50, 8);
    g.endFill();
    // Sparkles.
    for (auto [x, y, r] : {std::tuple{-84.0, -20.0, 12.0}, {92.0, 18.0, 9.0}, {58.0, -34.0, 7.0}}) {
        // A four-pointed star: tips at distance r, notches at a quarter of r on both axes. With r
        // 12 the notches are 3 across and 3 down from the centre.
        g.beginFill(0xFFFFFF);
        g.moveTo(x, y - r);
        g.lineTo(x + r * 0.25, y - r * 0.25);
        g.lineTo(x + r, y);
        g.lineTo(x + r * 0.25, y + r * 0.25);
        g.lineTo(x, y + r);
        g.lineTo(x - r * 0.25, y + r * 0.25);
        g.lineTo(x - r, y);
        g.lineTo(x - r * 0.25, y - r * 0.25);
        g.lineTo(x, y - r);
        g.endFill();
    }
    return shape;
}

}  // namespace

McWinAll::McWinAll() : MovieClip(1) {
    place(1, 1, "frame", [] {
        auto frame = std::make_shared<rt::Shape>();
        // Alpha 0 keeps the rectangle unseen while it still spans the full 800 × 360 area.
        frame->graphics.beginFill(0x000000, 0);
        frame->graphics.drawRect(0, 0, 800, 360);
        frame->graphics.endFill();
        return frame;
    });
    place(1, 1, "glow", [] { return UIArt::rays(400, 110, 0xFFE08A, 0.35, 16, 110); });
    place(1, 1, "trophy", trophy).at(400, 24);
    place(1, 1, "line", [] { return UIArt::headingPair("ALL STAGES CLEARED", "全部关卡通过 · 感谢游玩", 44, 24, 64); })
        .at(400, 236);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
