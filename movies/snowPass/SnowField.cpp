/*
 * Draws the stage's middle layer from still shapes and looping clips, which the constructor places
 * one after another. Apart from the lantern, the pieces are drawn directly in stage coordinates
 * and read the floor, width and ledge values of SnowLayout.h, so they follow a change there. The
 * looping clips take everything that moves from the frame number they are given and keep no state
 * between frames.
 */
#include "SnowField.h"

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "Scenery.h"
#include "SnowLayout.h"
#include "rt/Shape.h"

namespace snowPass {

namespace {

using namespace kit::scenery;

std::shared_ptr<rt::Shape> shape() { return std::make_shared<rt::Shape>(); }

// A pine of three tiers, each with snow along its lower edge, its foot at (x, base).
void pine(rt::Graphics& g, double x, double base, double size) {
    // Every measure is a share of size, so a pine scales as a whole from its foot.
    block(g, x - size * 0.07, base - size * 0.5, size * 0.14, size * 0.5, 0x4A3424, 1.5);
    for (int tier = 0; tier < 3; ++tier) {
        // At size 100 the tiers' lower edges lie 35, 77 and 119 above the foot, with half widths
        // 62, 47 and 32. Each tier is 75 high but the next begins 42 higher, so they overlap, and
        // drawing upwards lets the upper one cover the tip below.
        const double bottom = base - size * (0.35 + 0.42 * tier), half = size * (0.62 - 0.15 * tier);
        const double top = bottom - size * 0.75;
        polygon(g, {{x, top}, {x + half, bottom}, {x - half, bottom}}, tier % 2 ? kPine : kPineDark);
        g.beginFill(kSnow);
        g.moveTo(x - half, bottom);
        g.curveTo(x - half * 0.5, bottom - size * 0.14, x, bottom - size * 0.06);
        g.curveTo(x + half * 0.5, bottom - size * 0.16, x + half, bottom);
        g.lineTo(x - half, bottom);
        g.endFill();
    }
    // The top tier ends at 1.94 times size, so this cap, from 1.85 to 2.05, covers the tip and
    // rises a little above it.
    polygon(g, {{x, base - size * 2.05}, {x + size * 0.12, base - size * 1.85}, {x - size * 0.12, base - size * 1.85}},
            kSnow, 1);
}

std::shared_ptr<rt::Shape> forest() {
    auto s = shape();
    const double xs[] = {90, 170, 700, 820, 960, 1130, 1250};
    const double sizes[] = {120, 150, 110, 140, 120, 150, 110};
    // The feet go 4 below the floor, so that no gap opens between the trunks and the snow.
    for (size_t i = 0; i < std::size(xs); ++i) pine(s->graphics, xs[i], kFloor + 4, sizes[i]);
    return s;
}

// A small wooden shrine on a stone base under a curved roof heavy with snow.
std::shared_ptr<rt::Shape> shrine() {
    auto s = shape();
    auto& g = s->graphics;
    const double x = 210, w = 150;
    block(g, x - 10, kFloor - 30, w + 20, 30, 0x7C8498);
    block(g, x, kFloor - 130, w, 100, 0x7A3A26);
    block(g, x + 50, kFloor - 110, 50, 80, 0x2A1812);
    glow(g, x + 75, kFloor - 70, 40, 0xFFC070, 0.5);
    for (double px : {x, x + w - 12}) block(g, px, kFloor - 132, 12, 102, 0x9E3A22);
    g.lineStyle(2, kOutline);
    g.beginFill(0x3A3040);
    g.moveTo(x - 40, kFloor - 120);
    g.curveTo(x + w / 2, kFloor - 150, x + w + 40, kFloor - 120);
    g.lineTo(x + w + 10, kFloor - 170);
    g.lineTo(x - 10, kFloor - 170);
    g.lineTo(x - 40, kFloor - 120);
    g.endFill();
    g.lineStyle();
    g.lineStyle(2, kOutline);
    g.beginFill(kSnow);
    g.moveTo(x - 44, kFloor - 122);
    // The snow's lower edge bends towards the same control height as the eaves, but starts 2
    // higher and 4 further out, so it hugs the roof and overhangs both ends.
    g.curveTo(x - 20, kFloor - 190, x + w / 2, kFloor - 186);
    g.curveTo(x + w + 20, kFloor - 190, x + w + 44, kFloor - 122);
    g.curveTo(x + w / 2, kFloor - 150, x - 44, kFloor - 122);
    g.endFill();
    g.lineStyle();
    return s;
}

// The stone lantern before the shrine, its flame wavering and a wisp of smoke rising.
std::shared_ptr<kit::PropClip> stoneLantern() {
    // Drawn around its own foot at (0, 0), which is why the constructor has to give it a position.
    return std::make_shared<kit::PropClip>(30, [](rt::Graphics& g, int f) {
        const double t = f / 30.0;
        for (int i = 0; i < 3; ++i) {
            // The three puffs run a third of the loop apart, and fmod sends each back to the
            // start. On frame 15 puff 1 has k = 0.83: it is about 58 above its start, with radius
            // 14.3 and opacity 0.06. Opacity nears 0 as k nears 1, so a puff has faded out before
            // it starts again.
            const double k = std::fmod(t + i / 3.0, 1.0);
            g.beginFill(0xE8ECF4, 0.35 * (1 - k));
            g.drawCircle(6 * std::sin(k * 6 + i), -96 - k * 70, 6 + k * 10);
            g.endFill();
        }
        block(g, -8, -40, 16, 40, 0x8A92A6);
        block(g, -20, -66, 40, 26, 0x8A92A6);
        glow(g, 0, -53, 30, 0xFFB050, 0.45 + 0.1 * std::sin(f * 1.3));
        block(g, -9, -62, 18, 16, 0xFFC870, 1);
        polygon(g, {{-28, -66}, {0, -86}, {28, -66}}, 0x8A92A6);
        ellipse(g, 0, -80, 16, 6, kSnow, 1.5);
        block(g, -14, -6, 28, 6, 0x7C8498, 1.5);
    });
}

// Prayer flags on a line from the shrine's roof to a pole, fluttering.
std::shared_ptr<kit::PropClip> prayerFlags() {
    return std::make_shared<kit::PropClip>(20, [](rt::Graphics& g, int f) {
        const double x0 = 360, y0 = kFloor - 170, x1 = 900, y1 = kFloor - 250;
        block(g, x1 - 4, y1 - 10, 8, kFloor - y1 + 10, 0x4A3424, 1.5);
        g.lineStyle(1.5, kOutline);
        g.moveTo(x0, y0);
        g.curveTo((x0 + x1) / 2, (y0 + y1) / 2 + 50, x1, y1);
        g.lineStyle();
        const uint32_t colours[] = {0x3A6FC8, 0xF2F2F2, 0xC8402E, 0x3E9A4A, 0xE8C040};
        // Starting at 1 and stopping at 11 leaves both ends of the line free of flags.
        for (int i = 1; i < 12; ++i) {
            const double t = i / 12.0;
            // This is the formula of the quadratic curve drawn above, so the flags hang exactly on
            // the line; change the sag of 50 in both places. Since the control point lies midway
            // in x, x is simply linear in t. Flag 6 has t = 0.5 and hangs at (630, 295).
            const double x = x0 + (x1 - x0) * t, y = (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * ((y0 + y1) / 2 + 50) + t * t * y1;
            // Adding i shifts each flag's swing by one radian, so that a wave seems to run along
            // the line.
            const double flap = 5 * std::sin(f * 0.31 * 3.14159 + i);
            polygon(g, {{x - 9, y}, {x + 9, y}, {x + 9 + flap, y + 24}, {x - 9 + flap, y + 24}}, colours[i % 5], 1);
        }
    });
}

// The rock ledge: a crag from the ground to a flat, snowy top (the platform).
std::shared_ptr<rt::Shape> ledge() {
    auto s = shape();
    auto& g = s->graphics;
    // The same constants define the platform in kLayout, so the drawn top and the height fighters
    // stand on move together.
    const double x = kLedgeX, w = kLedgeWidth, y = kLedgeY;
    polygon(g, {{x + 10, y}, {x + w - 6, y}, {x + w + 20, kFloor + 4}, {x - 24, kFloor + 4}}, kRock, 2.5);
    polygon(g, {{x + 40, y + 40}, {x + 90, y + 30}, {x + 70, y + 110}, {x + 30, y + 130}}, kRockDark, 0);
    polygon(g, {{x + 140, y + 60}, {x + 180, y + 80}, {x + 196, y + 140}, {x + 150, y + 130}}, kRockDark, 0);
    g.lineStyle(2, kOutline);
    g.beginFill(kSnow);
    g.moveTo(x - 4, y + 2);
    // A curve reaches only halfway to its control point here: the snow crests 6 above the platform
    // line, not 14.
    g.curveTo(x + w / 2, y - 14, x + w + 4, y + 2);
    g.curveTo(x + w - 20, y + 22, x + w * 0.6, y + 10);
    g.curveTo(x + w * 0.3, y + 26, x - 4, y + 2);
    g.endFill();
    g.lineStyle();
    return s;
}

// The frozen falls at the right end: a cliff with pillars of ice down its face.
std::shared_ptr<rt::Shape> falls() {
    auto s = shape();
    auto& g = s->graphics;
    polygon(g, {{1380, kFloor + 4}, {1420, 120}, {1500, 60}, {kWidth, 40}, {kWidth, kFloor + 4}}, kRock, 0);
    // The first entry spells out the tuple and fixes the type as three doubles; the braced entries
    // after it convert to that type.
    for (auto [x, w, top] : {std::tuple{1440.0, 40.0, 110.0}, {1490, 56, 80}, {1552, 36, 70}}) {
        polygon(g, {{x, top}, {x + w, top}, {x + w * 0.9, kFloor}, {x + w * 0.1, kFloor}}, 0xBFE6F4, 2);
        g.beginFill(0xFFFFFF, 0.7);
        // The gleam begins 10 below the pillar's top and, whatever that top is, ends 20 above the
        // floor.
        g.drawRect(x + w * 0.3, top + 10, w * 0.12, kFloor - top - 30);
        g.endFill();
    }
    return s;
}

std::shared_ptr<rt::Shape> ground() {
    auto s = shape();
    auto& g = s->graphics;
    block(g, 0, kFloor + 14, kWidth, kBottom - kFloor, kRockDark, 0);
    // A fixed seed gives the same stones on every build of the ground.
    Scatter rng(0x5E0Bu);
    for (int i = 0; i < 24; ++i) {
        // The width is drawn first because the range of x depends on it: a stone 100 wide starts
        // at 1500 at most and so stays within the stage.
        const double w = rng.between(40, 120), x = rng.between(0, kWidth - w);
        polygon(g, {{x, kFloor + 20}, {x + w, kFloor + 24}, {x + w * 0.8, kFloor + 60}, {x + w * 0.1, kFloor + 56}}, kRock, 0);
    }
    // The snow goes on after the stones, so that its lower edge overlaps their tops.
    wavyBand(g, kWidth, kFloor - 4, kFloor + 22, 6, 12, kSnow);
    block(g, 0, kFloor + 8, kWidth, 6, kSnowShade, 0);
    return s;
}

// Snow falling behind the fighters: each flake drifts down and wraps, so the loop is seamless.
std::shared_ptr<kit::PropClip> snowfall() {
    constexpr int kFrames = 140;
    constexpr double kHeight = 700;
    return std::make_shared<kit::PropClip>(kFrames, [](rt::Graphics& g, int f) {
        const double t = double(f) / kFrames;
        // The flakes keep 12 from both ends: the sway adds up to 8 and the largest radius is 3, so
        // none crosses the stage's edge.
        fall(110, 0xF1A6u, 12, kWidth - 12, -140, kHeight, t, 2, [&g, t](double x, double y, double phase, double laps, int i) {
            g.beginFill(0xFFFFFF, 0.85);
            g.drawCircle(x + 8 * std::sin(phase + t * 6.28 * laps), y, 1.2 + (i % 5) * 0.45);
            g.endFill();
        });
    });
}

}  // namespace

// Places the pieces from back to front, the falling snow first so that the scenery stands before
// it. Keep the ground after the forest and shrine, whose feet it covers.
SnowField::SnowField() : MovieClip(1) {
    place(1, 1, "snowfall", [] { return snowfall(); });
    place(1, 1, "falls", [] { return falls(); });
    place(1, 1, "forest", [] { return forest(); });
    place(1, 1, "shrine", [] { return shrine(); });
    place(1, 1, "flags", [] { return prayerFlags(); });
    place(1, 1, "lantern", [] { return stoneLantern(); }).at(300, kFloor);
    place(1, 1, "ground", [] { return ground(); });
    place(1, 1, "ledge", [] { return ledge(); });
}

}  // namespace snowPass
