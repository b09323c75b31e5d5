/*
 * Builds one complete look for each form: a body build, the palette painted over it, and the key
 * poses that differ from the stock ones. Each function passes the same build to the figure and to
 * the stock pose set, so a change of proportions reaches both. No state is kept between calls.
 * TransformRoot draws its portraits from the sword look, while the movie takes just the figure of
 * each look for the super-move faces.
 */
#include "TransformLook.h"

namespace transformFighter {

using kit::Expression;

// The key poses are meant to be read in pairs. From windup to strike the lean goes from -10 to 26,
// the front arm from 155 to 92 and the weapon from -70 to 12, which makes the cut; a change to one
// end alters the whole swing.
kit::SketchLook TransformLook::sword() {
    const kit::Build b{.body = {.height = 122, .bulk = 0.9, .head = 0.95, .legs = 1.08, .shoulders = 1.0, .hips = 0.9, .arms = 1.02},
                       .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted},
                       .hair = kit::Build::Hair::Topknot,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::High, .boots = true},
                       .weapon = kit::Build::Weapon::Blade,
                       .weaponLength = 100};
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out takes its default; stance, for example, names no face, while the attack poses ask
    // for Fierce.
    return {.figure = {b,
                       {.skin = 0xE2BC98, .hair = 0x2B2B6B, .main = 0x55601C, .second = 0xC9A227, .trim = 0xE8E0C0,
                        .weapon = 0xDCE4F0, .eye = 0x22306A, .outline = 0x10140A, .glow = steelColor, .metal = 0x8C9098,
                        .leather = 0x3C2C1C}},
            .stance = {.lean = 8, .armFront = {64, 36}, .armBack = {24, 64}, .legFront = {28, 14}, .legBack = {-28, 10},
                       .weapon = -30},
            .windup = {.lean = -10, .head = -4, .armFront = {155, 30}, .armBack = {110, 40}, .legFront = {30, 22},
                       .legBack = {-30, 12}, .weapon = -70, .face = Expression::Fierce},
            .strike = {.lean = 26, .armFront = {92, 0}, .armBack = {-30, 50}, .legFront = {52, 32}, .legBack = {-42, 8},
                       .weapon = 12, .face = Expression::Fierce},
            .thrust = {.lean = 32, .armFront = {90, 0}, .armBack = {-24, 40}, .legFront = {62, 40}, .legBack = {-52, 6},
                       .weapon = 0, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -6, .head = -10, .armFront = {172, 6}, .armBack = {-20, 40}, .legFront = {14, 6},
                      .legBack = {-14, 6}, .weapon = -4, .glow = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 22, .armFront = {112, 20}, .armBack = {-30, 60}, .legFront = {70, 100},
                    .legBack = {20, 90}, .weapon = 34},
            .stock = kit::PoseSet(b)};
}

// Trim, eye and glow all take stormColor here, so changing that constant recolours the three
// together; in the sword look steelColor feeds the glow alone.
kit::SketchLook TransformLook::storm() {
    const kit::Build b{.body = {.height = 128, .bulk = 1.1, .head = 0.92, .legs = 1.02, .shoulders = 1.16, .hips = 0.94, .arms = 1.08},
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick},
                       .hair = kit::Build::Hair::Mane,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Bare,
                                   .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band, .boots = true},
                       .weapon = kit::Build::Weapon::Claws,
                       .weaponLength = 30};
    // No pose gives a weapon angle, unlike the sword's. The back arm joins the attack instead: in
    // the strike it stands at 40 where the sword form has -30, and raise lifts both arms, at 176
    // and -170, with open set to 1.
    return {.figure = {b,
                       {.skin = 0xD8B090, .hair = 0xF0D850, .main = 0x1E1E28, .second = 0xE8C040, .trim = stormColor,
                        .weapon = 0xFFF4C0, .eye = stormColor, .outline = 0x0A0A10, .glow = stormColor, .metal = 0x6A6450,
                        .leather = 0x2A2018}},
            .stance = {.lean = 12, .armFront = {80, 60}, .armBack = {60, 70}, .legFront = {32, 18}, .legBack = {-32, 12}},
            .windup = {.lean = -8, .head = -6, .armFront = {140, 60}, .armBack = {150, 40}, .legFront = {34, 24},
                       .legBack = {-34, 14}, .face = Expression::Fierce},
            .strike = {.lean = 28, .armFront = {90, 0}, .armBack = {40, 40}, .legFront = {56, 34}, .legBack = {-44, 8},
                       .face = Expression::Fierce},
            .thrust = {.lean = 34, .armFront = {88, 0}, .armBack = {70, 20}, .legFront = {64, 42}, .legBack = {-54, 6},
                       .face = Expression::Fierce},
            .raise = {.lift = -6, .lean = -8, .head = -12, .armFront = {176, 10}, .armBack = {-170, 10}, .legFront = {18, 8},
                      .legBack = {-18, 8}, .glow = 1, .open = 1, .face = Expression::Win},
            .air = {.lift = -14, .lean = 24, .armFront = {120, 30}, .armBack = {100, 40}, .legFront = {80, 110},
                    .legBack = {30, 90}},
            .stock = kit::PoseSet(b)};
}

}  // namespace transformFighter
