/*
 * Builds the fighter's drawn look and the flushed variant of it. look() hands one build to both
 * the figure and the stock poses, so that they share the same proportions, and makes everything
 * anew on each call, with no state kept. wrathFigure() starts from the figure of look(), so a
 * change to the plain body or palette carries over into the boss's variant.
 */
#include "BossLook.h"

namespace bossModeFighter {

using kit::Expression;

kit::SketchLook BossLook::look() {
    const kit::Build b{.body = {.height = 136, .bulk = 1.15, .head = 0.9, .legs = 1.0, .shoulders = 1.3, .hips = 1.0, .arms = 1.1},
                       .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted, .scar = true},
                       .hair = kit::Build::Hair::Mane,
                       .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                                   .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Sash,
                                   .collar = kit::Costume::Collar::Fur, .cape = 0.55, .boots = true, .gloves = true},
                       .horns = kit::Build::Horns::Curved,
                       .weapon = kit::Build::Weapon::Greatsword};
    // Designated initialisers must follow the order in which the members are declared, so a pose
    // cannot be moved freely in this list. A member left out, such as the lift of the stance,
    // takes its default.
    return {.figure = {b,
                       {.skin = 0xB8A8C8, .hair = 0x9AA4AE, .main = 0x5A3A12, .second = 0x0E2A30, .trim = 0x40E0E8,
                        .weapon = 0x6CD8E8, .eye = cyanColor, .outline = 0x0C0814, .glow = cyanColor, .metal = 0x5C5470,
                        .leather = 0x2A2030}},
            .stance = {.lean = 4, .armFront = {70, 60}, .armBack = {30, 70}, .legFront = {16, 8}, .legBack = {-16, 6}, .cloak = 12},
            .windup = {.lean = -10, .head = -4, .armFront = {160, 30}, .armBack = {120, 50}, .legFront = {24, 16},
                       .legBack = {-22, 8}, .cloak = 24, .face = Expression::Fierce},
            .strike = {.lean = 16, .armFront = {95, 0}, .armBack = {-10, 60}, .legFront = {38, 18}, .legBack = {-30, 6},
                       .cloak = 36, .face = Expression::Fierce},
            .thrust = {.lean = 24, .armFront = {92, 0}, .armBack = {80, 10}, .legFront = {48, 26}, .legBack = {-40, 6},
                       .cloak = 42, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -8, .head = -10, .armFront = {170, 10}, .armBack = {140, 40}, .legFront = {10, 4},
                      .legBack = {-10, 4}, .glow = 1, .cloak = 34, .open = 1, .face = Expression::Win},
            .air = {.lift = -12, .lean = 14, .armFront = {120, 20}, .armBack = {-20, 50}, .legFront = {60, 80},
                    .legBack = {10, 70}, .cloak = 56},
            .stock = kit::PoseSet(b)};
}

// The build passes through unchanged, so poses sketched for the plain body fit this one too.
kit::Figure BossLook::wrathFigure() {
    const kit::Figure plain = figure();
    kit::Palette p = plain.palette().tinted(0xD01048, 0.35);
    // Set after the tint, so that eye and glow have exactly these colours rather than blended
    // ones.
    p.eye = 0xFF3060;
    p.glow = flameColor;
    return {plain.build(), p};
}

}  // namespace bossModeFighter
