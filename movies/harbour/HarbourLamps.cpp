/*
 * Draws the fixed foreground: a rope, five swinging lanterns placed along it, and a mooring post.
 * The drawn curve and the lantern positions come from the same end points and sag, so changing
 * those constants moves both together.
 */
#include "HarbourLamps.h"

#include <cmath>
#include <memory>
#include <string>

#include "HarbourLayout.h"
#include "Scenery.h"
#include "rt/Shape.h"

namespace harbour {

namespace {

using namespace kit::scenery;

// The rope the lanterns hang from, sagging between two points above the stage's left end.
constexpr double kRopeX0 = -20, kRopeY0 = 30, kRopeX1 = 460, kRopeY1 = 60, kSag = 70;

// The drawn curve has its control point kSag below the chord's middle, and a quadratic curve takes
// 2t(1 - t) of that; 4 times 0.5 gives the same factor. At t 0.5 the result is 45 + 35 = 80,
// exactly on the rope.
double ropeY(double t) { return kRopeY0 + (kRopeY1 - kRopeY0) * t + kSag * 4 * t * (1 - t) * 0.5; }

std::shared_ptr<kit::PropClip> lanternString() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        g.lineStyle(2, kOutline);
        g.moveTo(kRopeX0, kRopeY0);
        g.curveTo((kRopeX0 + kRopeX1) / 2, (kRopeY0 + kRopeY1) / 2 + kSag, kRopeX1, kRopeY1);
        g.lineStyle();
    });
}

// A paper lantern swinging a little on its string.
std::shared_ptr<kit::PropClip> paperLantern(double phase) {
    return std::make_shared<kit::PropClip>(24, [phase](rt::Graphics& g, int f) {
        // Over 24 frames the angle gains 6.24 radians, just short of a full turn, so the swing
        // repeats without a visible jump.
        const double swing = 4 * std::sin(phase + f * 0.26);
        glow(g, swing, 30, 46, kLamplight, 0.35);
        g.lineStyle(1.5, kOutline);
        g.moveTo(0, 0);
        g.lineTo(swing, 14);
        g.lineStyle();
        ellipse(g, swing, 32, 15, 19, kLantern);
        for (double dx : {-7.0, 0.0, 7.0}) {
            g.lineStyle(1, 0x7A1E14);
            g.moveTo(swing + dx, 15);
            g.curveTo(swing + dx * 1.6, 32, swing + dx, 49);
        }
        g.lineStyle();
        block(g, swing - 8, 11, 16, 5, kWoodDark, 1);
        block(g, swing - 8, 48, 16, 5, kWoodDark, 1);
    });
}

// A thick mooring post at the right end with a coil of rope over it.
std::shared_ptr<kit::PropClip> mooringPost() {
    return std::make_shared<kit::PropClip>(1, [](rt::Graphics& g, int) {
        // Placed at kFloor, the post rises 200 px above the deck and runs 80 px below it, down to
        // kBottom.
        block(g, -24, -200, 48, 200 + kBottom - kFloor, kWoodDark, 2.5);
        ellipse(g, 0, -200, 24, 8, kWood, 2);
        for (int i = 0; i < 3; ++i) ellipse(g, 0, -150 + i * 9, 30, 8, 0xB59A6A, 2);
    });
}

}  // namespace

HarbourLamps::HarbourLamps() : MovieClip(1) {
    place(1, 1, "rope", [] { return lanternString(); });
    for (int i = 0; i < 5; ++i) {
        // Gives 0.12, 0.31, 0.50, 0.69 and 0.88, clear of both rope ends. The same t serves for x
        // because the curve's control point is midway between the ends.
        const double t = 0.12 + 0.19 * i;
        place(1, 1, "lantern" + std::to_string(i), [i] { return paperLantern(i * 1.7); })
            .at(kRopeX0 + (kRopeX1 - kRopeX0) * t, ropeY(t));
    }
    place(1, 1, "mooring", [] { return mooringPost(); }).at(kWidth - 30, kFloor);
}

}  // namespace harbour
