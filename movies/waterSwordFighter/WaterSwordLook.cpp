/*
 * Describes the fighter as plain data: a build, a palette and the key poses from which moves and
 * portraits are drawn. Each call returns a fresh value. The clip's static move sketch calls it
 * during static initialisation, which works because the only shared values read here are
 * compile-time colours.
 */
#include "WaterSwordLook.h"

namespace waterSwordFighter {

using kit::Expression;

kit::SketchLook WaterSwordLook::look() {
    // This build is used twice below, for the figure and for the stock poses, so both keep the
    // same proportions.
    const kit::Build b{.body = {.height = 124, .bulk = 0.88, .head = 0.94, .legs = 1.06, .shoulders = 1.02, .hips = 0.9, .arms = 1.04},
                       .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Plain},
                       .hair = kit::Build::Hair::Ponytail,
                       .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                                   .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Sash, .boots = true},
                       .weapon = kit::Build::Weapon::Blade,
                       .weaponLength = 96};
    // Fields a pose leaves out keep their defaults. A blow reads through the contrast between
    // poses: from windup to strike the lean goes from -8 to 24 and the front arm from 150 to 90.
    // The eye colour repeats deepColor's value as a literal, so changing that constant leaves the
    // eyes as they are.
    return {.figure = {b,
                       {.skin = 0xEBCBB0, .hair = 0xAFC6DA, .main = 0x17807E, .second = 0x1A2A4A, .trim = foamColor,
                        .weapon = 0xD8F0FA, .eye = 0x1C5C9C, .outline = 0x08141C, .glow = waterColor, .metal = 0x8CA4B4,
                        .leather = 0x3A2A22}},
            .stance = {.lean = 6, .armFront = {70, 40}, .armBack = {20, 70}, .legFront = {26, 14}, .legBack = {-26, 10},
                       .weapon = -40, .cloak = 8},
            .windup = {.lean = -8, .head = -4, .armFront = {150, 30}, .armBack = {100, 40}, .legFront = {30, 20},
                       .legBack = {-28, 12}, .weapon = -60, .cloak = 20, .face = Expression::Fierce},
            .strike = {.lean = 24, .armFront = {90, 0}, .armBack = {-40, 50}, .legFront = {50, 30}, .legBack = {-40, 8},
                       .weapon = 10, .cloak = 40, .face = Expression::Fierce},
            .thrust = {.lean = 30, .armFront = {88, 0}, .armBack = {-20, 40}, .legFront = {60, 40}, .legBack = {-50, 6},
                       .weapon = 0, .cloak = 50, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -6, .head = -10, .armFront = {170, 10}, .armBack = {-20, 40}, .legFront = {12, 6},
                      .legBack = {-12, 6}, .weapon = -10, .glow = 1, .cloak = 30, .open = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 20, .armFront = {110, 20}, .armBack = {-30, 60}, .legFront = {70, 100},
                    .legBack = {20, 90}, .weapon = 30, .cloak = 50},
            .stock = kit::PoseSet(b)};
}

}  // namespace waterSwordFighter
