/*
 * Draws the temple court from vector shapes. The hall, tree, gate and paving are still pictures
 * drawn directly in the layer's coordinates, while the bell and burner are drawn around their own
 * origin and then moved into place. The bell, burner and petals are redrawn from the frame number
 * alone and keep no state, so their motion has to close on itself at the end of each loop. The
 * gate's edges are shared with the hall, which leaves out the panels behind it.
 */
#include "TempleCourt.h"

#include <cmath>
#include <memory>
#include <string>

#include "Scenery.h"
#include "TempleLayout.h"
#include "rt/Shape.h"

namespace temple {

namespace {

using namespace kit::scenery;

constexpr double kHallRoof = 290;  // the hall's eave
// Both the hall and the gate use these edges, so moving the gate also moves the gap in the hall's
// panels.
constexpr double kGateLeft = kGateX - kBalconyWidth / 2, kGateRight = kGateX + kBalconyWidth / 2;

std::shared_ptr<rt::Shape> shape() { return std::make_shared<rt::Shape>(); }

// A curved tiled roof from x0 to x1 whose eave is at `eave`, `height` tall, tips upturned.
void roof(rt::Graphics& g, double x0, double x1, double eave, double height) {
    g.lineStyle(2.5, kOutline);
    g.beginFill(kRoof);
    // The outline starts at the left tip, 18 px above the eave and 30 px outside x0, runs along
    // the eave to the right tip, then climbs to a ridge that is 70 px shorter at each end.
    g.moveTo(x0 - 30, eave - 18);
    g.curveTo(x0, eave, x0 + 40, eave);
    g.lineTo(x1 - 40, eave);
    g.curveTo(x1, eave, x1 + 30, eave - 18);
    g.curveTo(x1 - 40, eave - height * 0.4, x1 - 70, eave - height);
    g.lineTo(x0 + 70, eave - height);
    g.curveTo(x0 + 40, eave - height * 0.4, x0 - 30, eave - 18);
    g.endFill();
    g.lineStyle();
    g.lineStyle(1.5, kRoofLight);
    for (double x = x0 + 60; x < x1 - 50; x += 16) {
        g.moveTo(x, eave - height + 4);
        // The tile lines lean away from the middle as they come down: one 200 px to the right of
        // it ends 10 px further right at the eave.
        g.lineTo(x + (x - (x0 + x1) / 2) * 0.05, eave - 3);
    }
    g.lineStyle();
    block(g, x0 + 60, eave - height - 8, x1 - x0 - 120, 10, kGold, 2);
}

std::shared_ptr<rt::Shape> hall() {
    auto s = shape();
    auto& g = s->graphics;
    block(g, 0, kHallRoof, kWidth, kFloor - kHallRoof, 0x5A2A22, 0);
    // Only whole bays of 200 px are drawn; a remainder at the right end stays bare wall.
    for (double x = 0; x + 200 <= kWidth; x += 200) {
        // A panel covers x + 30 to x + 170, so the bay at 400 is skipped if the gate reaches into
        // 430 to 570.
        if (x + 170 > kGateLeft && x + 30 < kGateRight) continue;  // the gate stands there
        constexpr double top = kHallRoof + 30, bottom = kFloor - 50;
        block(g, x + 30, top, 140, bottom - top, 0xE8D8B0, 2);
        g.lineStyle(2, 0x6A3A2A);
        // Nine bars, from x + 44 to x + 156; the next would fall on the panel's own edge and is
        // left out.
        for (double lx = x + 44; lx < x + 170; lx += 14) {
            g.moveTo(lx, top);
            g.lineTo(lx, bottom);
        }
        for (double ly = top + 14; ly < bottom; ly += 14) {
            g.moveTo(x + 30, ly);
            g.lineTo(x + 170, ly);
        }
        g.lineStyle();
        glow(g, x + 100, (top + bottom) / 2, 60, 0xFFC070, 0.25);
    }
    // Pillars have their own loop because they also stand in the bays whose panel was skipped.
    for (double x = 0; x + 200 <= kWidth; x += 200) block(g, x + 170, kHallRoof, 26, kFloor - kHallRoof, kPillar, 2);
    block(g, 1, kFloor - 40, kWidth - 2, 40, kStoneDark, 2);
    // Drawn last, with its eave at 298, so that it covers the top 8 px of the wall and pillars,
    // which begin at 290.
    roof(g, 32, kWidth - 32, kHallRoof + 8, 56);
    return s;
}

// The gate: two great pillars, the balcony (the platform) between them with its railing,
// and the gate's own roof above.
std::shared_ptr<rt::Shape> gate() {
    auto s = shape();
    auto& g = s->graphics;
    // Each pillar is 36 px wide and reaches 20 px outside the gate's edge and 16 px inside it, so
    // the pair is symmetric.
    for (double x : {kGateLeft - 20, kGateRight - 16}) block(g, x, 150, 36, kFloor - 150, kPillar, 2.5);
    for (double x : {kGateLeft - 20, kGateRight - 16}) block(g, x + 6, 150, 6, kFloor - 150, 0xD8584A, 0);
    block(g, kGateLeft - 30, kFloor - 20, 56, 20, kStone, 2);
    block(g, kGateRight - 26, kFloor - 20, 56, 20, kStone, 2);
    // The railing behind the balcony's floor.
    block(g, kGateLeft, kBalconyY - 34, kBalconyWidth, 6, kPillarDark, 1.5);
    for (double x = kGateLeft + 10; x < kGateRight; x += 24) block(g, x, kBalconyY - 30, 5, 30, kPillarDark, 1);
    // The floor's top edge is at `kBalconyY` and it is 18 px thick; the brackets below and the
    // bell's hanging point both rely on that thickness.
    block(g, kGateLeft - 10, kBalconyY, kBalconyWidth + 20, 18, 0x8A3A22, 2.5);
    block(g, kGateLeft - 10, kBalconyY, kBalconyWidth + 20, 4, kGold, 0);
    for (double x : {kGateLeft + 10, kGateRight - 40})
        polygon(g, {{x, kBalconyY + 18}, {x + 30, kBalconyY + 18}, {x + 15, kBalconyY + 44}}, kPillarDark, 1.5);
    block(g, kGateLeft - 24, 200, kBalconyWidth + 48, 22, kPillarDark, 2);
    block(g, kGateX - 50, 204, 100, 14, kGold, 1.5);
    // Spans 120 to 200 in height, which hides the pillar tops at 150.
    roof(g, kGateLeft - 40, kGateRight + 40, 200, 80);
    return s;
}

// The bronze bell under the balcony, swinging a little.
std::shared_ptr<kit::PropClip> bell() {
    return std::make_shared<kit::PropClip>(40, [](rt::Graphics& g, int f) {
        // One full sine period in 40 frames, so the loop closes without a jump. The sway peaks at
        // 3 px on frame 10.
        const double swing = 3 * std::sin(f * 6.2832 / 40);
        g.lineStyle(3, kOutline);
        g.moveTo(0, 0);
        // Only the lower end of the cord moves. The bell below shifts sideways by the same amount
        // and does not tilt.
        g.lineTo(swing, 22);
        g.lineStyle();
        g.lineStyle(2.5, kOutline);
        g.beginFill(0x8A6A2A);
        g.moveTo(swing - 14, 22);
        g.curveTo(swing - 24, 40, swing - 30, 84);
        g.lineTo(swing + 30, 84);
        g.curveTo(swing + 24, 40, swing + 14, 22);
        g.lineTo(swing - 14, 22);
        g.endFill();
        g.lineStyle();
        // The bands follow the bell's flare and stay centred on it: the one at 44 is 46.8 px wide,
        // the one at 64 is 50.8.
        for (double y : {44.0, 64.0}) block(g, swing - 26 + (70 - y) * 0.1, y, 52 - (70 - y) * 0.2, 4, 0xB8903A, 0);
        ellipse(g, swing, 84, 30, 5, 0x5A4218, 1.5);
    });
}

// The blossoming tree at the right: a leaning trunk and clouds of blossom.
std::shared_ptr<rt::Shape> tree() {
    auto s = shape();
    auto& g = s->graphics;
    const double x = 1320;
    g.lineStyle(2.5, kOutline);
    g.beginFill(0x4A2E24);
    g.moveTo(x - 20, kFloor);
    g.curveTo(x - 10, kFloor - 120, x + 30, kFloor - 200);
    g.lineTo(x + 46, kFloor - 190);
    g.curveTo(x + 14, kFloor - 110, x + 18, kFloor);
    g.endFill();
    g.lineStyle();
    g.lineStyle(8, 0x4A2E24);
    g.moveTo(x + 30, kFloor - 190);
    g.curveTo(x - 30, kFloor - 250, x - 110, kFloor - 260);
    g.moveTo(x + 36, kFloor - 196);
    g.curveTo(x + 90, kFloor - 260, x + 160, kFloor - 250);
    g.lineStyle();
    Scatter rng(0xB10Cu);
    for (int i = 0; i < 26; ++i) {
        // Each cloud takes its x, height and radius from the scatter in this order; an extra draw
        // in between would rearrange all the clouds after it.
        const double cx = x + rng.between(-150, 190), cy = kFloor - rng.between(200, 320), r = rng.between(20, 38);
        // Every third cloud, starting with the first, takes the deeper colour: 9 of the 26.
        ellipse(g, cx, cy, r * 1.2, r, i % 3 ? kBlossom : kBlossomDeep, 1.5);
    }
    return s;
}

// The incense burner in the court, smoke curling up from it.
std::shared_ptr<kit::PropClip> burner() {
    return std::make_shared<kit::PropClip>(36, [](rt::Graphics& g, int f) {
        for (int i = 0; i < 4; ++i) {
            // Four puffs share one path, a quarter of the loop apart. At frame 18 puff 1 has k =
            // 0.75, so it is 152.5 px up, 16.5 px in radius and nearly faded. Opacity reaches 0 as
            // k nears 1, which hides the jump back to the start.
            const double k = std::fmod(f / 36.0 + i / 4.0, 1.0);
            g.beginFill(0xE8E0E8, 0.3 * (1 - k));
            g.drawCircle(10 * std::sin(k * 7 + i), -70 - k * 110, 6 + k * 14);
            g.endFill();
        }
        for (double dx : {-22.0, 16.0}) block(g, dx, -16, 6, 16, 0x5A4218, 1.5);
        g.lineStyle(2.5, kOutline);
        g.beginFill(0x8A6A2A);
        g.moveTo(-34, -56);
        g.lineTo(34, -56);
        g.curveTo(30, -10, 0, -12);
        g.curveTo(-30, -10, -34, -56);
        g.endFill();
        g.lineStyle();
        block(g, -38, -62, 76, 8, 0xB8903A, 2);
        glow(g, 0, -60, 20, 0xFF9A40, 0.4);
    });
}

std::shared_ptr<rt::Shape> paving() {
    auto s = shape();
    auto& g = s->graphics;
    // Starts 4 px above the floor line and ends at `kBottom + 40`, the same depth to which the
    // joints below are drawn.
    vertical(g, 0, kFloor - 4, kWidth, kBottom - kFloor + 44, {0xB0A698, kStone, kStoneDark}, {0, 100, 255});
    g.lineStyle(1.5, kStoneDark);
    for (double y : {kFloor + 10, kFloor + 30, kFloor + 56}) {
        g.moveTo(1, y);
        g.lineTo(kWidth - 1, y);
    }
    for (double x = 120; x < kWidth - 100; x += 80) {
        g.moveTo(x, kFloor - 4);
        // The joints spread away from the gate's centre to suggest depth: one 500 px to its right
        // ends 60 px further right.
        g.lineTo(x + (x - kGateX) * 0.12, kBottom + 40);
    }
    g.lineStyle();
    // Painted last, this pale edge covers the seam where the paving begins.
    block(g, 0, kFloor - 6, kWidth, 4, 0xC8BEB0, 0);
    return s;
}

// Petals drifting down behind the fighters, wrapping so the loop is seamless.
std::shared_ptr<kit::PropClip> petals() {
    constexpr int kFrames = 120;
    constexpr double kHeight = 640;
    return std::make_shared<kit::PropClip>(kFrames, [](rt::Graphics& g, int f) {
        const double t = double(f) / kFrames;
        fall(60, 0x9E7Au, 110, kWidth - 20, -120, kHeight, t, 1, [&g, t](double x, double y, double turn, double, int i) {
            // 25.13 is four full turns and the 12.57 below is two, so both are back at their start
            // when t reaches 1. The width swings between 2 and 10 px, which makes the petal seem
            // to flip.
            const double w = 3 + 2 * std::sin(turn + t * 25.13);
            g.beginFill(i % 2 ? kBlossom : 0xFFD6E2, 0.9);
            // Blown left as it falls, so that it is back at its start when it wraps out of sight.
            g.drawEllipse(x - 90 * (y + 120) / kHeight + 12 * std::sin(turn + t * 12.57), y, w * 2, 4);
            g.endFill();
        });
    });
}

}  // namespace

TempleCourt::TempleCourt() : MovieClip(1) {
    place(1, 1, "hall", [] { return hall(); });
    place(1, 1, "petals", [] { return petals(); });
    place(1, 1, "tree", [] { return tree(); });
    place(1, 1, "gate", [] { return gate(); });
    // Hangs from the underside of the balcony's 18 px floor.
    place(1, 1, "bell", [] { return bell(); }).at(kGateX, kBalconyY + 18);
    // The burner's feet end at y 0 in its own drawing, so this stands it on the floor line.
    place(1, 1, "burner", [] { return burner(); }).at(1080, kFloor);
    place(1, 1, "burner1", [] { return burner(); }).at(520, kFloor);
    place(1, 1, "paving", [] { return paving(); });
}

}  // namespace temple
