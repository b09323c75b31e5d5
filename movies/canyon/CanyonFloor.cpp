/*
 * Draws the canyon's middle ground from code: circling vultures, a stone arch, two cacti, a skull,
 * the ground and the fallen pillar. Each factory returns a finished shape whose coordinates are
 * already those of the stage, so the constructor places them without an offset. Only the vultures
 * are animated. Shapes that stand on the ground are measured upwards from kFloor, so they follow
 * if it changes.
 */
#include "CanyonFloor.h"

#include <cmath>
#include <memory>
#include <string>

#include "CanyonLayout.h"
#include "Scenery.h"
#include "rt/Shape.h"

namespace canyon {

namespace {

using namespace kit::scenery;

std::shared_ptr<rt::Shape> shape() { return std::make_shared<rt::Shape>(); }

// The sandstone arch left of the middle: two legs and a span, banded.
std::shared_ptr<rt::Shape> arch() {
    auto s = shape();
    auto& g = s->graphics;
    g.lineStyle(2.5, kOutline);
    g.beginFill(kRock);
    // One closed outline: up the left leg, over the span, down the right leg, then back through
    // the opening, which therefore stays unfilled.
    g.moveTo(120, kFloor);
    g.lineTo(150, 200);
    g.curveTo(300, 110, 470, 190);
    g.lineTo(500, kFloor);
    g.lineTo(420, kFloor);
    g.lineTo(410, 280);
    g.curveTo(310, 210, 220, 290);
    g.lineTo(210, kFloor);
    g.lineTo(120, kFloor);
    g.endFill();
    g.lineStyle();
    g.lineStyle(3, kRockDark, 0.7);
    // Each pass draws one crack on the left leg and one on the right, tilted in opposite
    // directions.
    for (double y : {240.0, 330.0, 410.0}) {
        g.moveTo(130, y);
        g.lineTo(210, y + 6);
        g.moveTo(418, y + 4);
        g.lineTo(496, y);
    }
    g.lineStyle();
    g.lineStyle(4, kRockLight);
    g.moveTo(160, 206);
    g.curveTo(300, 126, 456, 196);
    g.lineStyle();
    return s;
}

// The fallen pillar: a fluted drum lying across two broken stumps; its top is the platform.
std::shared_ptr<rt::Shape> fallenPillar() {
    auto s = shape();
    auto& g = s->graphics;
    const double x = kPillarX, w = kPillarWidth, y = kPillarY;
    for (double sx : {x + 10, x + w - 60}) {
        // The stump starts at y + 44, the underside of the drum, and its height is the rest of the
        // way to kFloor, so it still meets both if the pillar is moved up or down.
        block(g, sx, y + 44, 50, kFloor - y - 44, 0xD8C8A8, 2);
        polygon(g, {{sx - 2, y + 44}, {sx + 14, y + 34}, {sx + 30, y + 44}, {sx + 52, y + 38}, {sx + 52, y + 48}, {sx - 2, y + 48}},
                0xE8D8B8, 1.5);
        // Flutes at 10, 22, 34 and 46 from the stump's left edge.
        for (double fx = sx + 10; fx < sx + 50; fx += 12) block(g, fx, y + 56, 3, kFloor - y - 60, 0xB8A888, 0);
        block(g, sx - 6, kFloor - 12, 62, 12, 0xC8B898, 2);
    }
    // Drawn after the stumps, so that it covers the points of their broken crowns, which reach up
    // to y + 34.
    rounded(g, x - 6, y, w + 12, 44, 10, 0xE8DCC0, 2.5);
    for (double fy = y + 8; fy < y + 40; fy += 9) block(g, x + 4, fy, w - 8, 2.5, 0xC8B898, 0);
    ellipse(g, x + w + 6, y + 22, 10, 22, 0xD0C0A0, 2);
    return s;
}

// x is the trunk's centre. Arm heights scale with h while widths and joints stay fixed: at h = 110
// the left arm ends 39.6 above the floor, and its joint spans 46.2 to 34.2, so the two overlap.
std::shared_ptr<rt::Shape> cactus(double x, double h) {
    auto s = shape();
    auto& g = s->graphics;
    rounded(g, x - 12, kFloor - h, 24, h + 4, 24, kCactus, 2.5);
    rounded(g, x - 40, kFloor - h * 0.7, 18, h * 0.34, 18, kCactus, 2.5);
    block(g, x - 30, kFloor - h * 0.42, 22, 12, kCactus, 2);
    rounded(g, x + 22, kFloor - h * 0.85, 18, h * 0.4, 18, kCactus, 2.5);
    block(g, x + 8, kFloor - h * 0.5, 22, 12, kCactus, 2);
    block(g, x - 3, kFloor - h + 10, 4, h - 14, kCactusDark, 0);
    return s;
}

// The bleached skull of a great beast, half sunk in the sand, with one curling horn.
std::shared_ptr<rt::Shape> skull() {
    auto s = shape();
    auto& g = s->graphics;
    const double x = 1300;
    g.lineStyle(2.5, kOutline);
    g.beginFill(kBone);
    g.moveTo(x - 60, kFloor);
    g.curveTo(x - 70, kFloor - 70, x, kFloor - 80);
    g.curveTo(x + 80, kFloor - 76, x + 90, kFloor - 20);
    g.lineTo(x + 70, kFloor);
    g.lineTo(x - 60, kFloor);
    g.endFill();
    g.lineStyle();
    ellipse(g, x + 10, kFloor - 46, 14, 11, 0x3A2A20, 1.5);
    ellipse(g, x + 54, kFloor - 34, 9, 7, 0x3A2A20, 1.5);
    // The horn is stroked twice along the same curve, first 12 wide in the outline colour and then
    // 8 wide in bone, which leaves an edge of 2 on either side. Both curves must stay identical.
    g.lineStyle(12, kOutline);
    g.moveTo(x - 20, kFloor - 74);
    g.curveTo(x - 70, kFloor - 150, x - 10, kFloor - 170);
    g.lineStyle(8, 0xE0D2B0);
    g.moveTo(x - 20, kFloor - 74);
    g.curveTo(x - 70, kFloor - 150, x - 10, kFloor - 170);
    g.lineStyle();
    return s;
}

std::shared_ptr<rt::Shape> ground() {
    auto s = shape();
    auto& g = s->graphics;
    const uint32_t bands[] = {0xB86A40, 0xA85A34, 0xC87A4A, 0x9A4E2C};
    // The layers are 24 high but only 22 apart; the overlap of 2 keeps gaps from showing between
    // them. Together they reach from kFloor + 12 to kFloor + 102.
    for (int i = 0; i < 4; ++i) block(g, 0, kFloor + 12 + i * 22, kWidth, 24, bands[i], 0);
    wavyBand(g, kWidth, kFloor - 4, kFloor + 16, 4, 8, kSand);
    g.lineStyle(1.5, kSandShade);
    // A fixed seed, so the ripples fall in the same places each time the ground is drawn.
    Scatter rng(0xD0E5u);
    for (int i = 0; i < 30; ++i) {
        // A ripple is 24 wide, so a start of at most kWidth - 30 keeps its end inside the ground.
        const double x = rng.between(4, kWidth - 30), y = kFloor + rng.between(0, 10);
        g.moveTo(x, y);
        g.curveTo(x + 12, y - 3, x + 24, y);
    }
    g.lineStyle();
    return s;
}

// Three vultures circling high over the canyon.
std::shared_ptr<kit::PropClip> vultures() {
    constexpr int kFrames = 90;
    return std::make_shared<kit::PropClip>(kFrames, [](rt::Graphics& g, int f) {
        for (int i = 0; i < 3; ++i) {
            // One full turn over the 90 frames, so the loop closes without a jump, with the birds
            // a third of a turn apart. At f = 45 the first bird has a near pi and sits at x 600, y
            // 60.
            const double a = 6.2832 * (double(f) / kFrames + i / 3.0);
            const double x = 760 + 160 * std::cos(a), y = 60 + 34 * std::sin(a);
            // Four wing beats to a circle; a whole number is needed for the wings to match where
            // the loop restarts.
            const double flap = 5 * std::sin(a * 4);
            g.lineStyle(3, 0x2A2020);
            g.moveTo(x - 16, y - flap);
            g.curveTo(x - 8, y - 6, x, y);
            g.curveTo(x + 8, y - 6, x + 16, y - flap);
            g.lineStyle();
        }
    });
}

}  // namespace

CanyonFloor::CanyonFloor() : MovieClip(1) {
    place(1, 1, "vultures", [] { return vultures(); });
    place(1, 1, "arch", [] { return arch(); });
    place(1, 1, "cactus0", [] { return cactus(700, 110); });
    place(1, 1, "cactus1", [] { return cactus(1480, 150); });
    place(1, 1, "skull", [] { return skull(); });
    place(1, 1, "ground", [] { return ground(); });
    place(1, 1, "pillar", [] { return fallenPillar(); });
}

}  // namespace canyon
