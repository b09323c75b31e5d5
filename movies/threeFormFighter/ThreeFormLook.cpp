/*
 * Builds the three looks from which clips, stills and faces are drawn. Each public method takes a
 * body from its own helper, adds a palette and six key poses, and fills the remaining poses from a
 * stock set made for that same body. Nothing is cached: each call returns a new value, and callers
 * that need figure and poses separately may call twice. The named colours are shared with effect
 * marks in other clips, so changing one recolours more than the fighter.
 */
#include "ThreeFormLook.h"

namespace threeFormFighter {

using kit::Expression;
using kit::Pose;

namespace {

// Designated initialisers must follow the order in which kit::Build declares its members, so a new
// entry goes in its declared place and not at the end.
kit::Build swordsman() {
    return {.body = kit::Body::athletic(),
            .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Slanted, .scar = true},
            .hair = kit::Build::Hair::Spiky,
            .headgear = kit::Build::Headgear::Band,
            .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Short,
                        .armour = kit::Costume::Armour::Light, .belt = kit::Costume::Belt::Sash, .scarf = true},
            .weapon = kit::Build::Weapon::Blade,
            .weaponLength = 80};
}

// Names no headgear and no weaponLength, which therefore keep the defaults of kit::Build; the
// other two builds set both.
kit::Build brawler() {
    return {.body = kit::Body::brawny(),
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Thick, .fangs = true, .paint = true},
            .hair = kit::Build::Hair::Mane,
            .costume = {.lower = kit::Costume::Lower::Trousers, .sleeves = kit::Costume::Sleeves::Bare,
                        .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Band,
                        .collar = kit::Costume::Collar::Fur, .boots = true},
            .horns = kit::Build::Horns::Short,
            .weapon = kit::Build::Weapon::Claws};
}

// Sets neither armour nor horns, so those stay at their defaults. Its weaponLength of 30 compares
// with 80 for the swordsman's blade.
kit::Build shade() {
    return {.body = kit::Body::slender(),
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None, .cover = kit::Face::Cover::Mask},
            .hair = kit::Build::Hair::Long,
            .headgear = kit::Build::Headgear::Hood,
            .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Wide,
                        .belt = kit::Costume::Belt::Rope, .scarf = true, .barefoot = true},
            .weapon = kit::Build::Weapon::Daggers,
            .weaponLength = 30};
}

}  // namespace

// More than the first form's clip depends on this look: the root offers its stance as the still
// "ready" and its raise as "win", and the movie draws the super-move faces from its figure. A pose
// changed for a move changes the matching still as well.
kit::SketchLook ThreeFormLook::first() {
    // One build feeds both the figure and the stock poses; giving PoseSet a different one would
    // pose a body other than the one drawn.
    const kit::Build b = swordsman();
    // Colours are 0xRRGGBB: the main 0x2E7A70 is red 46, green 122, blue 112, a teal. The stance
    // and air poses name no face and so take the default expression, while windup, strike and
    // thrust set Fierce and raise sets Win. Lean grows from 6 in the stance to 22 in the strike
    // and 30 in the thrust.
    return {.figure = {b,
                       {.skin = 0xE2B48C, .hair = 0x18343C, .main = 0x2E7A70, .second = 0x16262A, .trim = 0xE0B040,
                        .weapon = 0xD8E4EE, .eye = 0x203040, .outline = 0x0E1616, .glow = stormColor, .metal = 0xC09A50,
                        .leather = 0x4A3A2E}},
            .stance = {.lean = 6, .armFront = {50, 60}, .armBack = {-20, 40}, .legFront = {22, 14}, .legBack = {-20, 10},
                       .weapon = -40, .cloak = 8},
            .windup = {.lean = -8, .head = -6, .armFront = {150, 30}, .armBack = {100, 40}, .legFront = {26, 20},
                       .legBack = {-28, 14}, .weapon = -30, .cloak = 14, .face = Expression::Fierce},
            .strike = {.lean = 22, .armFront = {95, 5}, .armBack = {-40, 30}, .legFront = {44, 28}, .legBack = {-36, 8},
                       .weapon = 20, .cloak = 30, .face = Expression::Fierce},
            .thrust = {.lean = 30, .armFront = {90, 0}, .armBack = {-60, 20}, .legFront = {55, 35}, .legBack = {-45, 6},
                       .weapon = 0, .cloak = 40, .face = Expression::Fierce},
            .raise = {.lift = -4, .lean = -6, .head = -10, .armFront = {170, 10}, .armBack = {40, 60}, .legFront = {14, 8},
                      .legBack = {-14, 8}, .weapon = -10, .glow = 0.8, .cloak = 20, .face = Expression::Win},
            .air = {.lift = -16, .lean = 14, .armFront = {120, 20}, .armBack = {-30, 50}, .legFront = {70, 100},
                    .legBack = {30, 90}, .weapon = 40, .cloak = 35},
            .stock = kit::PoseSet(b)};
}

kit::SketchLook ThreeFormLook::second() {
    const kit::Build b = brawler();
    // No pose here sets `weapon`, unlike in the other two looks, and each of the six sets `open`:
    // 0.6 at rest and 1 in the rest. The raise is Fierce where the other forms use Win. In the
    // thrust both arms point nearly the same way, 80 and 70, where the first form sends its back
    // arm to -60.
    return {.figure = {b,
                       {.skin = 0xC88A68, .hair = 0xC8281E, .main = 0x8A1C18, .second = 0x3A1410, .trim = 0xF0B040,
                        .weapon = 0xF0E0C8, .eye = 0xFFB030, .outline = 0x1A0C08, .glow = emberColor, .metal = 0x7A2A20,
                        .leather = 0x5A2A18}},
            .stance = {.lean = 10, .armFront = {40, 90}, .armBack = {30, 100}, .legFront = {28, 20}, .legBack = {-28, 16},
                       .cloak = 6, .open = 0.6},
            .windup = {.lean = -10, .head = -8, .armFront = {120, 80}, .armBack = {160, 40}, .legFront = {30, 26},
                       .legBack = {-30, 18}, .open = 1, .face = Expression::Fierce},
            .strike = {.lean = 26, .armFront = {90, 0}, .armBack = {20, 90}, .legFront = {48, 30}, .legBack = {-38, 10},
                       .cloak = 20, .open = 1, .face = Expression::Fierce},
            .thrust = {.lean = 32, .armFront = {80, 0}, .armBack = {70, 10}, .legFront = {58, 40}, .legBack = {-48, 6},
                       .cloak = 30, .open = 1, .face = Expression::Fierce},
            .raise = {.lean = -10, .head = -14, .armFront = {160, 40}, .armBack = {150, 40}, .legFront = {30, 20},
                      .legBack = {-30, 20}, .glow = 1, .cloak = 20, .open = 1, .face = Expression::Fierce},
            .air = {.lift = -12, .lean = 20, .armFront = {130, 30}, .armBack = {110, 40}, .legFront = {80, 110},
                    .legBack = {40, 100}, .cloak = 30, .open = 1},
            .stock = kit::PoseSet(b)};
}

kit::SketchLook ThreeFormLook::third() {
    const kit::Build b = shade();
    // Hair is inkColor, and trim, eye and glow are voidColor, which the shuriken, the darts and
    // the space clip also use for their marks; editing that constant keeps them matched. The poses
    // lean further than in the other forms, 18 at rest and 40 in the thrust, where both arms reach
    // to 85. The raise spreads the arms evenly, 150 and -150, and only this air pose has a spin,
    // 20.
    return {.figure = {b,
                       {.skin = 0x8A7A9A, .hair = inkColor, .main = 0x1E1830, .second = 0x0E0A16, .trim = voidColor,
                        .weapon = 0xC0B0E0, .eye = voidColor, .outline = 0x08060C, .glow = voidColor, .metal = 0x4A3A6A,
                        .leather = 0x2A2038}},
            .stance = {.lean = 18, .armFront = {70, 80}, .armBack = {-40, 60}, .legFront = {30, 30}, .legBack = {-30, 24},
                       .weapon = 60, .cloak = 20},
            .windup = {.lean = 4, .armFront = {-30, 60}, .armBack = {130, 20}, .legFront = {32, 30}, .legBack = {-34, 20},
                       .weapon = 90, .cloak = 30, .face = Expression::Fierce},
            .strike = {.lean = 34, .armFront = {100, 0}, .armBack = {-70, 20}, .legFront = {56, 40}, .legBack = {-48, 8},
                       .weapon = 30, .cloak = 50, .face = Expression::Fierce},
            .thrust = {.lean = 40, .armFront = {85, 0}, .armBack = {85, 10}, .legFront = {64, 46}, .legBack = {-54, 4},
                       .weapon = 0, .cloak = 60, .face = Expression::Fierce},
            .raise = {.lift = -6, .lean = -4, .armFront = {150, 20}, .armBack = {-150, 20}, .legFront = {10, 40},
                      .legBack = {-10, 6}, .weapon = 90, .glow = 0.7, .cloak = 40, .face = Expression::Win},
            .air = {.lift = -20, .lean = 40, .armFront = {110, 10}, .armBack = {-60, 30}, .legFront = {90, 120},
                    .legBack = {50, 110}, .weapon = 40, .cloak = 60, .spin = 20},
            .stock = kit::PoseSet(b)};
}

}  // namespace threeFormFighter
