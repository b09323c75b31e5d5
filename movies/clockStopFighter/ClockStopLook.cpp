/*
 * Builds the one value the fighter is drawn from: body proportions, palette and key poses, made
 * afresh on each call. The root takes portraits from the same poses, so an edit here shows there
 * too.
 */
#include "ClockStopLook.h"

namespace clockStopFighter {

using kit::Expression;

kit::SketchLook ClockStopLook::look() {
    // The build is named because it is used twice below, in the figure and in the stock poses; two
    // separate copies could drift apart and give the stock poses other proportions.
    const kit::Build b{.body = {.height = 138, .bulk = 0.9, .head = 0.96, .legs = 1.08, .shoulders = 0.96, .hips = 0.94, .arms = 1.1},
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .beard = kit::Face::Beard::Moustache},
                       .hair = kit::Build::Hair::Ponytail,
                       .headgear = kit::Build::Headgear::Hat,
                       .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                                   .armour = kit::Costume::Armour::None, .belt = kit::Costume::Belt::Sash,
                                   .collar = kit::Costume::Collar::High, .boots = true, .gloves = true},
                       .weapon = kit::Build::Weapon::Orb};
    // Trim, orb and glow use the shared colour constants, so changing those recolours the effects
    // and the figure together. The lean runs from -8 in the wind-up through 18 in the strike to 28
    // in the thrust, and the cloak from 16 through 30 to 44; fields a pose leaves out keep their
    // defaults.
    return {.figure = {b,
                       {.skin = 0xE2C4A4, .hair = 0x181418, .main = 0x8C6A9E, .second = 0xE8D070, .trim = brassColor,
                        .weapon = brassColor, .eye = 0x7A4AC8, .outline = 0x140E18, .glow = dialColor, .metal = 0xC8B070,
                        .leather = 0x3A2A20}},
            .stance = {.lean = 2, .armFront = {70, 80}, .armBack = {24, 96}, .legFront = {18, 8}, .legBack = {-16, 6}, .cloak = 4},
            .windup = {.lean = -8, .head = -4, .armFront = {-20, 110}, .armBack = {50, 80}, .legFront = {26, 18},
                       .legBack = {-24, 10}, .cloak = 16, .face = Expression::Fierce},
            .strike = {.lean = 18, .armFront = {95, 0}, .armBack = {-24, 64}, .legFront = {44, 26}, .legBack = {-34, 8},
                       .cloak = 30, .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {85, 0}, .armBack = {75, 8}, .legFront = {56, 36}, .legBack = {-48, 6},
                       .cloak = 44, .open = 1, .face = Expression::Fierce},
            .raise = {.lean = -4, .head = -14, .armFront = {175, 6}, .armBack = {120, 40}, .legFront = {12, 6},
                      .legBack = {-12, 6}, .glow = 1, .cloak = 26, .open = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 20, .armFront = {110, 16}, .armBack = {-24, 74}, .legFront = {84, 24},
                    .legBack = {14, 96}, .cloak = 50, .face = Expression::Fierce},
            .stock = kit::PoseSet(b)};
}

}  // namespace clockStopFighter
