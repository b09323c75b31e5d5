/*
 * Gathers the fighter's body, palette and key poses into one value, built anew on each call. The
 * root takes its ready and win faces from stance and raise, and its losing face from the stock
 * poses. A field that a pose leaves out takes the kit's default; it is not carried over from
 * stance.
 */
#include "GuardCrushLook.h"

namespace guardCrushFighter {

using kit::Expression;

kit::SketchLook GuardCrushLook::look() {
    // This build is used twice, in the figure and to make the stock poses, so a change of
    // proportions or weapon reaches both.
    const kit::Build b{.body = {.height = 132, .bulk = 1.18, .head = 0.9, .legs = 0.98, .shoulders = 1.2, .hips = 1.0, .arms = 1.06},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Stubble},
                       .hair = kit::Build::Hair::Mane,
                       .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Full,
                                   .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band,
                                   .cape = 0.45, .boots = true, .gloves = true},
                       .weapon = kit::Build::Weapon::Greatsword,
                       .weaponLength = 120};
    // Trim and glow use the shared ember and crimson, so changing those constants also recolours
    // the effect marks. Designated fields must stay in the order the kit declares them, or this
    // won't compile.
    return {.figure = {b,
                       {.skin = 0xD9B08C, .hair = 0x7A7F88, .main = 0xE8E2D0, .second = 0x5A0E1C, .trim = ember,
                        .weapon = 0xC9D2DA, .eye = 0xB0102A, .outline = 0x0C0A10, .glow = crimson, .metal = 0x5C6670,
                        .leather = 0x3A2418}},
            .stance = {.lean = 4, .armFront = {40, 50}, .armBack = {10, 60}, .legFront = {24, 12}, .legBack = {-24, 10},
                       .weapon = 60, .cloak = 6},
            .windup = {.lean = -10, .head = -4, .armFront = {160, 20}, .armBack = {120, 30}, .legFront = {30, 18},
                       .legBack = {-30, 12}, .weapon = -80, .cloak = 18, .face = Expression::Fierce},
            .strike = {.lean = 26, .armFront = {70, 10}, .armBack = {-30, 40}, .legFront = {54, 32}, .legBack = {-44, 8},
                       .weapon = 40, .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = 32, .armFront = {90, 0}, .armBack = {-10, 30}, .legFront = {62, 40}, .legBack = {-52, 6},
                       .weapon = 0, .cloak = 50, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -8, .head = -8, .armFront = {175, 10}, .armBack = {-30, 50}, .legFront = {14, 8},
                      .legBack = {-14, 8}, .weapon = -20, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 24, .armFront = {120, 20}, .armBack = {-20, 60}, .legFront = {70, 100},
                    .legBack = {24, 90}, .weapon = 50, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace guardCrushFighter
