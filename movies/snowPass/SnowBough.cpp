#include "SnowBough.h"

#include <memory>

#include "Scenery.h"
#include "SnowLayout.h"

namespace snowPass {

namespace {

using namespace kit::scenery;

// A pine bough reaching in from the right end, needles in tufts with snow along the top.
std::shared_ptr<kit::PropClip> bough() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        g.lineStyle(10, 0x3A2818);
        g.moveTo(kWidth + 40, 10);
        g.curveTo(kWidth - 120, 30, kWidth - 260, 90);
        g.lineStyle();
        for (int i = 0; i < 7; ++i) {
            const double t = i / 6.0, x = kWidth + 30 - 280 * t, y = 14 + 74 * t * t + 6;
            polygon(g, {{x - 40, y + 8}, {x, y - 18}, {x + 40, y + 8}, {x, y + 26}}, i % 2 ? kPine : kPineDark, 1.5);
            ellipse(g, x, y - 10, 26, 7, kSnow, 1.5);
        }
    });
}

// A rock jutting over the left end with icicles under it.
std::shared_ptr<kit::PropClip> icicles() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        for (int i = 0; i < 9; ++i) {
            const double x = 10 + 28 * i, len = 26 + (i * 37 % 5) * 9;
            polygon(g, {{x - 7, 24}, {x + 7, 24}, {x, 24 + len}}, 0xCFEFFA, 1.5);
        }
        polygon(g, {{-30, -60}, {280, -60}, {270, 10}, {180, 30}, {60, 26}, {-30, 34}}, kRock, 2.5);
        ellipse(g, 120, -56, 170, 14, kSnow, 2);
    });
}

}  // namespace

SnowBough::SnowBough() : MovieClip(1) {
    place(1, 1, "bough", [] { return bough(); });
    place(1, 1, "icicles", [] { return icicles(); });
}

}  // namespace snowPass
