/*
 * Builds the fighter's whole appearance as one value: body, colours and the key poses. The clip,
 * the double, the portraits and the root each call it, so a change here reaches all of them.
 */
#include "PinningLook.h"

namespace pinningFighter {

using kit::Expression;

// The build is named once because it is used twice, for the figure and for the stock poses, which
// keeps both on the same proportions. Designated initialisers must stay in the order in which the
// fields are declared, or the code won't compile.
kit::SketchLook PinningLook::look() {
    const kit::Build b{.body = {.height = 118, .bulk = 0.82, .head = 1.0, .legs = 1.08, .shoulders = 0.96, .hips = 0.86, .arms = 1.08},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted},
                       .hair = kit::Build::Hair::Spiky,
                       .headgear = kit::Build::Headgear::Band,
                       .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare,
                                   .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::High, .gloves = true}};
    // Fields left out of a pose keep their defaults. The double's track uses these poses too, so
    // altering strike or thrust also changes what is seen around its hit boxes.
    return {.figure = {b,
                       {.skin = 0xD8B49A, .hair = 0x60D8F0, .main = 0xD0B018, .second = 0x1E2A6E, .trim = 0xF4F0E0,
                        .weapon = 0xE0E0E0, .eye = 0x2A8FB8, .outline = 0x10121E, .glow = sparkColor, .metal = 0xA0A8B8,
                        .leather = 0x3A2E2A}},
            .stance = {.lean = 4, .armFront = {60, 50}, .armBack = {30, 80}, .legFront = {28, 16}, .legBack = {-28, 12}},
            .windup = {.lean = -10, .head = -4, .armFront = {140, 40}, .armBack = {90, 60}, .legFront = {32, 22},
                       .legBack = {-30, 12}, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {92, 0}, .armBack = {-30, 60}, .legFront = {46, 28}, .legBack = {-40, 8},
                       .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {90, 0}, .armBack = {90, 0}, .legFront = {58, 40}, .legBack = {-50, 6},
                       .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -4, .head = -8, .armFront = {175, 10}, .armBack = {150, 20}, .legFront = {14, 6},
                      .legBack = {-14, 6}, .glow = 1, .open = 1, .face = Expression::Win},
            .air = {.lift = -10, .lean = 16, .armFront = {100, 30}, .armBack = {-30, 70}, .legFront = {80, 110},
                    .legBack = {20, 90}},
            .stock = kit::PoseSet(b)};
}

}  // namespace pinningFighter
