/*
 * Describes the fighter as data: one body build, one palette and a set of key poses, put together
 * anew on every call. PuppetLook::look() returns the whole by value and figure() keeps only the
 * body and colours of a fresh one, so nothing is shared between callers. Jade and rock come from
 * the header's constants, which the ridge, shield and energy bar also draw with, while the colours
 * written as plain hex values here reach the figure alone.
 */
#include "PuppetLook.h"

namespace shieldPuppetFighter {

using kit::Expression;

kit::SketchLook PuppetLook::look() {
    // The build is used twice below, for the figure and for the stock poses, so a changed
    // proportion reaches both.
    const kit::Build b{.body = {.height = 132, .bulk = 1.1, .head = 0.9, .legs = 1.02, .shoulders = 1.2, .hips = 1.0, .arms = 1.15},
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick, .paint = true},
                       .hair = kit::Build::Hair::None,
                       .headgear = kit::Build::Headgear::Helmet,
                       .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                                   .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Sash,
                                   .collar = kit::Costume::Collar::High, .boots = true, .gloves = true},
                       .weapon = kit::Build::Weapon::Spear,
                       .weaponLength = 120};
    // Designated initialisers must follow the order in which the members are declared, and a
    // member left out of a pose keeps its default. The attack poses grow step by step: from strike
    // to thrust the lean goes from 20 to 28, the front leg from 44 to 54 and the cloak from 30 to
    // 40.
    return {.figure = {b,
                       {.skin = 0x9C7452, .hair = 0x1C1812, .main = 0xB08850, .second = 0x2A4A3E, .trim = jade,
                        .weapon = rock, .eye = 0x8CFFD0, .outline = 0x14100A, .glow = jade, .metal = 0x4E7A68,
                        .leather = 0x4A3422}},
            .stance = {.lean = 4, .armFront = {70, 60}, .armBack = {30, 80}, .legFront = {22, 12}, .legBack = {-22, 10}, .cloak = 8},
            .windup = {.lean = -10, .head = -4, .armFront = {140, 50}, .armBack = {90, 60}, .legFront = {28, 20},
                       .legBack = {-26, 10}, .cloak = 18, .face = Expression::Fierce},
            .strike = {.lean = 20, .armFront = {90, 0}, .armBack = {-10, 80}, .legFront = {44, 24}, .legBack = {-36, 8},
                       .cloak = 30, .face = Expression::Fierce},
            .thrust = {.lean = 28, .armFront = {92, 0}, .armBack = {80, 10}, .legFront = {54, 32}, .legBack = {-44, 6},
                       .cloak = 40, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -8, .head = -10, .armFront = {165, 15}, .armBack = {140, 40}, .legFront = {14, 6},
                      .legBack = {-14, 6}, .glow = 1, .cloak = 24, .open = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 16, .armFront = {120, 30}, .armBack = {-20, 60}, .legFront = {60, 90},
                    .legBack = {24, 80}, .cloak = 45},
            .stock = kit::PoseSet(b)};
}

}  // namespace shieldPuppetFighter
