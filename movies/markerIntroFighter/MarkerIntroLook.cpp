/*
 * Describes the fighter's body, colours and key poses as one value. The character clip takes only
 * the figure from it, while the move sketches take the whole look, so a change here reaches both.
 */
#include "MarkerIntroLook.h"

namespace markerIntroFighter {

using kit::Expression;

kit::SketchLook MarkerIntroLook::look() {
    // Kept in a variable because the figure and the stock poses below must share the same
    // proportions.
    const kit::Build b{.body = {.height = 122, .bulk = 0.95, .head = 0.92, .legs = 1.1, .shoulders = 1.05, .hips = 0.88, .arms = 1.08},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Mask},
                       .hair = kit::Build::Hair::Braid,
                       .headgear = kit::Build::Headgear::Hat,
                       .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                                   .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::High, .cape = 0.4,
                                   .boots = true, .gloves = true}};
    // Designated initialisers have to follow the order in which the members are declared, and
    // members left out keep their defaults. The poses are graded against each other: lean goes
    // from -10 in the windup to 20 in the strike and 28 in the thrust, and the cloak from 12 at
    // rest to 46 in the thrust and 55 in the air.
    return {.figure = {b,
                       {.skin = 0xD8B8A0, .hair = 0xD8DCE8, .main = 0x2A1840, .second = 0x3C4658, .trim = cyanColor,
                        .weapon = 0xC8D0D8, .eye = 0x48E0E0, .outline = 0x08060E, .glow = cyanColor, .metal = 0x8890A0,
                        .leather = 0x241C24}},
            .stance = {.lean = 4, .armFront = {50, 80}, .armBack = {30, 90}, .legFront = {22, 12}, .legBack = {-22, 10}, .cloak = 12},
            .windup = {.lean = -10, .head = -4, .armFront = {140, 50}, .armBack = {110, 60}, .legFront = {28, 20},
                       .legBack = {-26, 10}, .cloak = 24, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {90, 0}, .armBack = {-30, 70}, .legFront = {46, 24}, .legBack = {-38, 8},
                       .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {92, 0}, .armBack = {80, 10}, .legFront = {56, 34}, .legBack = {-46, 6},
                       .cloak = 46, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -8, .head = -10, .armFront = {165, 15}, .armBack = {-10, 50}, .legFront = {12, 6},
                      .legBack = {-12, 6}, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 18, .armFront = {100, 30}, .armBack = {-40, 60}, .legFront = {80, 90},
                    .legBack = {20, 80}, .cloak = 55},
            .stock = kit::PoseSet(b)};
}

}  // namespace markerIntroFighter
