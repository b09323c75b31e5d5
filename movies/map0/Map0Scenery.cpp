/*
 * Draws the map layer from shapes built by local functions and from three child symbols, stacked
 * in the order the constructor places them. Heights are taken from kFloor and kGrassTop, and the
 * scaffold and flag from the ledge constants, so the picture follows the layout when it changes.
 */
#include "Map0Scenery.h"

#include <cstdint>
#include <numbers>
#include <tuple>

#include "Map0Flag.h"
#include "Map0Layout.h"
#include "Map0Pebbles.h"
#include "Map0Sign.h"
#include "rt/Shape.h"

namespace map0 {

namespace {

// The 12 high grass band starts here, at 476, and so crosses the standing line at 480.
constexpr double kGrassTop = kFloor - 4;

std::shared_ptr<rt::Shape> trees() {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics;
    // Trunks and round crowns, spaced unevenly and kept inside the stage's width.
    const double xs[] = {60, 170, 310, 420, 560, 690, 980, 1100, 1230, 1350, 1470, 1540};
    const double rs[] = {46, 60, 40, 55, 48, 36, 52, 44, 62, 40, 50, 38};
    for (size_t i = 0; i < std::size(xs); ++i) {
        // The side circles reach down to top + r * (0.9 + 0.7), so the 1.6 makes crowns of any
        // size end 70 above the grass. With r = 40, top is 342 and the lowest leaf 406.
        double x = xs[i], r = rs[i], top = kGrassTop - 70 - r * 1.6;
        g.beginFill(0x4A3424);
        g.drawRect(x - 6, top + r, 12, kGrassTop - top - r);
        g.endFill();
        const uint32_t leaf = i % 2 ? 0x2E5A38 : 0x376A40;
        // One fill per circle: overlapping parts of one fill would cancel out.
        for (auto [dx, dy, k] : {std::tuple{0.0, 0.4, 1.0}, {-0.55, 0.9, 0.7}, {0.55, 0.9, 0.7}}) {
            g.beginFill(leaf);
            g.drawCircle(x + r * dx, top + r * dy, r * k);
            g.endFill();
        }
    }
    return s;
}

std::shared_ptr<rt::Shape> fence() {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics;
    g.beginFill(0x8A6239);
    for (double x = 10; x < kWidth; x += 80) g.drawRect(x, kFloor - 46, 8, 46);
    g.drawRect(0, kFloor - 38, kWidth, 5);
    g.drawRect(0, kFloor - 20, kWidth, 5);
    g.endFill();
    return s;
}

std::shared_ptr<rt::Shape> ground() {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics;
    // The quarter turn runs the gradient downwards, and the last argument starts it at the floor
    // line.
    g.beginGradientFill(rt::GradientType::Linear, {0x8C6B42, 0x4E3823}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(kWidth, kBottom - kFloor, std::numbers::pi / 2, 0, kFloor));
    g.drawRect(0, kFloor, kWidth, kBottom - kFloor);
    g.endFill();
    g.beginFill(0x5F9E3C);
    g.drawRect(0, kGrassTop, kWidth, 12);
    g.endFill();
    g.beginFill(0x79B84C);
    g.drawRect(0, kGrassTop, kWidth, 3);
    g.endFill();
    return s;
}

std::shared_ptr<rt::Shape> scaffold() {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics;
    // Posts begin 2 above the underside of the 16 thick plank, which is drawn later and hides the
    // joint.
    const double postTop = kLedgeY + 14;
    g.beginFill(0x6B4A2C);
    g.drawRect(kLedgeX + 14, postTop, 12, kFloor - postTop);
    g.drawRect(kLedgeX + kLedgeWidth - 26, postTop, 12, kFloor - postTop);
    g.endFill();
    // A cross brace between the posts.
    g.lineStyle(5, 0x5A3D24);
    g.moveTo(kLedgeX + 26, postTop + 10);
    g.lineTo(kLedgeX + kLedgeWidth - 26, kFloor - 20);
    // Ends the brace's line style; otherwise the plank would be outlined too.
    g.lineStyle();
    g.beginFill(0x9C7650);
    g.drawRect(kLedgeX, kLedgeY, kLedgeWidth, 16);
    g.endFill();
    g.beginFill(0xC09A6C);
    g.drawRect(kLedgeX, kLedgeY, kLedgeWidth, 3);
    g.endFill();
    return s;
}

}  // namespace

Map0Scenery::Map0Scenery() : MovieClip(1) {
    place(1, 1, "trees", [] { return trees(); });
    place(1, 1, "fence", [] { return fence(); });
    // Placed after the fence, so the grass covers the lowest 4 of its posts.
    place(1, 1, "ground", [] { return ground(); });
    // Scaled to 1600 by 68, it spans 490 to 558, between the grass and the bottom edge.
    place<Map0Pebbles>(1, 1, "pebbles").at(0, kFloor + 10).scale(Map0Pebbles::kScaleX, Map0Pebbles::kScaleY);
    place(1, 1, "scaffold", [] { return scaffold(); });
    place<Map0Flag>(1, 1, "flag").at(kLedgeX + kLedgeWidth - 20, kLedgeY);
    place<Map0Sign>(1, 1, "logobrelt").at(1420, kFloor);
}

}  // namespace map0
