/*
 * Builds, as one value, what the fighter is drawn from: a figure made of a body build and a
 * palette, plus named key poses. The same build also goes into the stock pose set, so the figure
 * and the stock poses share one body. Nothing is kept between calls; CoolDownRoot asks for a look
 * of its own and takes its face poses from it.
 */
#include "CoolDownLook.h"

namespace coolDownFighter {

using kit::Expression;

kit::SketchLook CoolDownLook::look() {
    const kit::Build b{.body = {.height = 126, .bulk = 0.8, .head = 0.92, .legs = 1.1, .shoulders = 1.0, .hips = 0.9, .arms = 1.1},
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted, .paint = true},
                       .hair = kit::Build::Hair::Braid,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = 0.55,
                                   .boots = true, .gloves = true},
                       .horns = kit::Build::Horns::Curved,
                       .weapon = kit::Build::Weapon::Scythe,
                       .weaponLength = 120};
    // Designated initialisers have to follow the order in which the fields are declared, so a new
    // pose or colour goes in at its declared place. Fields left out keep their defaults: stance
    // and air name no face, while windup, strike and thrust set Fierce. From windup to strike the
    // lean goes from -10 to 20 and the weapon from -40 to 60, which makes the swing.
    return {.figure = {b,
                       {.skin = 0xC8CCD8, .hair = 0xF0F4FA, .main = 0x5A9AC8, .second = nightColor, .trim = bloodColor,
                        .weapon = 0xB8D8E8, .eye = iceColor, .outline = 0x06060C, .glow = iceColor, .metal = 0x7088A0,
                        .leather = 0x2A2030}},
            .stance = {.lean = 2, .armFront = {40, 60}, .armBack = {-10, 30}, .legFront = {14, 8}, .legBack = {-14, 6},
                       .weapon = -70, .cloak = 10},
            .windup = {.lean = -10, .head = -6, .armFront = {160, 20}, .armBack = {120, 30}, .legFront = {24, 16},
                       .legBack = {-24, 10}, .weapon = -40, .cloak = 20, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {80, 10}, .armBack = {-30, 40}, .legFront = {40, 24}, .legBack = {-32, 8},
                       .weapon = 60, .cloak = 35, .face = Expression::Fierce},
            .thrust = {.lean = 24, .armFront = {95, 0}, .armBack = {60, 30}, .legFront = {46, 30}, .legBack = {-40, 6},
                       .weapon = 10, .cloak = 40, .face = Expression::Fierce},
            .raise = {.lift = -6, .lean = -8, .head = -12, .armFront = {150, 30}, .armBack = {150, 30}, .legFront = {10, 6},
                      .legBack = {-10, 6}, .weapon = -20, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 16, .armFront = {120, 30}, .armBack = {-20, 60}, .legFront = {60, 90},
                    .legBack = {20, 80}, .weapon = 40, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace coolDownFighter
