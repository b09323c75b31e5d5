/*
 * Gathers the fighter's drawing data into one value: a build, a palette, six hand-set key poses
 * and a stock set for the rest. The root takes the figure, the stance, the raise and the stock
 * losing pose from it for its ready, win and lose faces.
 */
#include "ClockHoldLook.h"

namespace clockHoldFighter {

using kit::Expression;

kit::SketchLook ClockHoldLook::look() {
    // Named because it is used twice below, for the figure and for the stock poses; an edit here
    // changes both alike.
    const kit::Build b{.body = {.height = 132, .bulk = 1.22, .head = 0.92, .legs = 1.0, .shoulders = 1.2, .hips = 1.0, .arms = 1.08},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
                       .hair = kit::Build::Hair::Long,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band,
                                   .collar = kit::Costume::Collar::High, .cape = 0.62, .boots = true, .gloves = true}};
    // A blow swings through opposite signs: lean goes from -10 in the windup to 22 in the strike,
    // or 32 in the thrust. Fields a pose leaves out take their defaults, and those given must stay
    // in the struct's declaration order to compile.
    return {.figure = {b,
                       {.skin = 0xD9B896, .hair = 0xC8CDD8, .main = 0x2C3E78, .second = 0xD8C690, .trim = sandColor,
                        .weapon = 0xC8C0B0, .eye = 0x4A6A9A, .outline = 0x120C12, .glow = sandColor, .metal = 0xA8A4B0,
                        .leather = 0x3A2422}},
            .stance = {.lean = 4, .armFront = {60, 95}, .armBack = {20, 100}, .legFront = {22, 10}, .legBack = {-20, 8}, .cloak = 6},
            .windup = {.lean = -10, .head = -4, .armFront = {-30, 120}, .armBack = {40, 90}, .legFront = {30, 20},
                       .legBack = {-26, 12}, .cloak = 18, .face = Expression::Fierce},
            .strike = {.lean = 22, .armFront = {90, 0}, .armBack = {-30, 60}, .legFront = {48, 30}, .legBack = {-38, 8},
                       .cloak = 36, .face = Expression::Fierce},
            .thrust = {.lean = 32, .armFront = {80, 0}, .armBack = {70, 10}, .legFront = {60, 40}, .legBack = {-52, 6},
                       .cloak = 50, .open = 1, .face = Expression::Fierce},
            .raise = {.lean = -6, .head = -12, .armFront = {170, 10}, .armBack = {150, 30}, .legFront = {14, 6},
                      .legBack = {-14, 6}, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 24, .armFront = {100, 20}, .armBack = {-30, 70}, .legFront = {90, 20},
                    .legBack = {10, 100}, .cloak = 55, .face = Expression::Fierce},
            .stock = kit::PoseSet(b)};
}

}  // namespace clockHoldFighter
