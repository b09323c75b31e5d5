/*
 * Draws the front layer as two still pictures, each painted by a lambda when its one-frame clip is
 * made. The shelf is drawn in stage coordinates at the left end, while the cactus is drawn around
 * its own foot and then placed on the floor line.
 */
#include "CanyonOverhang.h"

#include <memory>

#include "CanyonLayout.h"
#include "Scenery.h"

namespace canyon {

namespace {

using namespace kit::scenery;

// A rock shelf reaching over the left end, dry roots hanging from it.
std::shared_ptr<kit::PropClip> overhang() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        g.lineStyle(2, 0x6A4A2A);
        for (int i = 0; i < 6; ++i) {
            // The remainder varies the roots without randomness: the lengths run 40, 58, 76, 94,
            // 40, 58. They start at y 20, and the rock painted afterwards covers their tops.
            const double x = 20 + i * 42, len = 40 + (i * 29 % 4) * 18;
            g.moveTo(x, 20);
            g.curveTo(x + 10, 20 + len / 2, x - 4, 20 + len);
        }
        g.lineStyle();
        polygon(g, {{-40, -80}, {320, -80}, {300, -10}, {240, 20}, {120, 34}, {-40, 40}}, kRock, 2.5);
        polygon(g, {{-40, 10}, {120, 4}, {240, -4}, {300, -10}, {240, 20}, {120, 34}, {-40, 40}}, kRockDark, 0);
    });
}

// A tall cactus at the right end, over the fighters.
std::shared_ptr<kit::PropClip> tallCactus() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        // The trunk runs from -300 down to +80, so at kFloor (480) its foot reaches kBottom (560).
        rounded(g, -18, -300, 36, 300 + kBottom - kFloor, 36, kCactus, 3);
        rounded(g, -64, -220, 26, 110, 26, kCactus, 3);
        block(g, -48, -130, 34, 18, kCactus, 2.5);
        rounded(g, 34, -250, 26, 90, 26, kCactus, 3);
        block(g, 14, -180, 30, 18, kCactus, 2.5);
        block(g, -4, -290, 5, 290, kCactusDark, 0);
    });
}

}  // namespace

CanyonOverhang::CanyonOverhang() : MovieClip(1) {
    place(1, 1, "overhang", [] { return overhang(); });
    place(1, 1, "cactus", [] { return tallCactus(); }).at(kWidth - 40, kFloor);
}

}  // namespace canyon
