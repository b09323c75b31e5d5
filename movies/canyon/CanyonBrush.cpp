/*
 * Places three boulders and two dry bushes along the bottom edge, each drawn by a factory from its
 * width alone. The shapes reach down to y 10 in their own space, so they end a little below the
 * point they are placed at.
 */
#include "CanyonBrush.h"

#include <cmath>
#include <memory>
#include <string>

#include "CanyonLayout.h"
#include "Scenery.h"

namespace canyon {

namespace {

using namespace kit::scenery;

constexpr double kBase = kBottom - kit::StageLayout::kFrontSink;

std::shared_ptr<kit::PropClip> boulder(double w) {
    return std::make_shared<kit::PropClip>(1, [w](rt::Graphics& g, int) {
        polygon(g, {{-w / 2, 10}, {-w * 0.42, -w * 0.3}, {-w * 0.1, -w * 0.46}, {w * 0.3, -w * 0.36}, {w / 2, 10}}, kRock, 2.5);
        polygon(g, {{w * 0.05, -w * 0.44}, {w * 0.3, -w * 0.36}, {w / 2, 10}, {w * 0.15, 10}}, kRockDark, 0);
    });
}

std::shared_ptr<kit::PropClip> dryBrush(double w) {
    return std::make_shared<kit::PropClip>(1, [w](rt::Graphics& g, int) {
        g.lineStyle(2.5, 0x8A6A3A);
        for (int i = 0; i < 9; ++i) {
            const double a = -1.2 + i * 0.3;
            g.moveTo(0, 10);
            // The middle stalk, i = 4, has a near 0 and stands upright, 0.5 w tall; the first, a =
            // -1.2, leans out to -0.6 w and reaches only 0.3 w.
            g.curveTo(w * 0.3 * a, -w * 0.3, w * 0.5 * a, -w * (0.5 - 0.05 * std::abs(i - 4)));
        }
        g.lineStyle();
    });
}

}  // namespace

CanyonBrush::CanyonBrush() : MovieClip(1) {
    place(1, 1, "boulder0", [] { return boulder(150); }).at(-60, kBase + 14);
    place(1, 1, "brush0", [] { return dryBrush(90); }).at(340, kBase + 10);
    place(1, 1, "boulder1", [] { return boulder(90); }).at(820, kBase + 16);
    place(1, 1, "brush1", [] { return dryBrush(110); }).at(1240, kBase + 10);
    place(1, 1, "boulder2", [] { return boulder(170); }).at(1660, kBase + 14);
}

}  // namespace canyon
