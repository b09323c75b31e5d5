/*
 * Describes the fighter's body, palette and key poses in one value, from which both his moves and
 * his super-move faces are drawn. Effects take their colours from the same three constants, so
 * changing one recolours the figure and its effects together.
 */
#include "PhasingLook.h"

namespace phasingFighter {

using kit::Expression;

// Builds a new value on each call and keeps no state, so callers may ask for it whenever they need
// it.
kit::SketchLook PhasingLook::look() {
    // Held in a variable because it is used twice: for the figure and, at the end, for the stock
    // poses, which must fit the same proportions. Fields left out keep their defaults, and those
    // given must stay in the order the struct declares them, or the code does not compile.
    const kit::Build b{.body = {.height = 118, .bulk = 0.78, .head = 0.96, .legs = 1.08, .shoulders = 0.92, .hips = 0.88, .arms = 1.02},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .cover = kit::Face::Cover::Mask},
                       .hair = kit::Build::Hair::Spiky,
                       .headgear = kit::Build::Headgear::Hood,
                       .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare,
                                   .armour = kit::Costume::Armour::None, .belt = kit::Costume::Belt::Rope, .scarf = true,
                                   .gloves = true},
                       .weapon = kit::Build::Weapon::Daggers,
                       .weaponLength = 30};
    // The poses are meant to be read against each other. From windup to strike the lean goes from
    // -4 to 28 and the front arm comes down from 140 to 95. The thrust leans further, to 34, and
    // brings the back arm forward as well, 70 against the strike's -50.
    return {.figure = {b,
                       {.skin = 0xD8B894, .hair = 0x7A2A5A, .main = 0x6A7A28, .second = 0x3A2E1C, .trim = leafColor,
                        .weapon = 0xC8CCD4, .eye = veilColor, .outline = 0x12100A, .glow = veilColor, .metal = 0x9098A4,
                        .leather = barkColor}},
            .stance = {.lean = 10, .armFront = {60, 60}, .armBack = {-30, 50}, .legFront = {30, 30}, .legBack = {-30, 24},
                       .weapon = 20, .cloak = 12},
            .windup = {.lean = -4, .head = -4, .armFront = {140, 40}, .armBack = {60, 60}, .legFront = {34, 30},
                       .legBack = {-30, 20}, .weapon = -30, .cloak = 20, .face = Expression::Fierce},
            .strike = {.lean = 28, .armFront = {95, 0}, .armBack = {-50, 40}, .legFront = {56, 36}, .legBack = {-44, 10},
                       .weapon = 0, .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = 34, .armFront = {85, 0}, .armBack = {70, 10}, .legFront = {64, 44}, .legBack = {-52, 6},
                       .weapon = 0, .cloak = 50, .face = Expression::Fierce},
            .raise = {.lift = -2, .lean = -4, .head = -8, .armFront = {160, 20}, .armBack = {-40, 60}, .legFront = {14, 8},
                      .legBack = {-14, 8}, .weapon = 40, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 24, .armFront = {100, 30}, .armBack = {-40, 70}, .legFront = {80, 110},
                    .legBack = {30, 100}, .weapon = 30, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace phasingFighter
