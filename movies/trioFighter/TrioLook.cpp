/*
 * Supplies the data the trio is drawn from: a build and palette for each fighter, and a set of key
 * poses that do not depend on the build. TrioMoves places the poses on a move's frames, and the
 * clips pass some of them in directly. The poses are shared, so editing one changes the moves of
 * each clip that uses it.
 */
#include "TrioLook.h"

namespace trioFighter {

using kit::Build;
using kit::Costume;
using kit::Expression;
using kit::Face;
using kit::Pose;

// Designated initialisers must follow the order in which the kit types declare their fields, and a
// field left out keeps its default. The glow reuses the colour constant from the header, so the
// figure and effects drawn in blinkColor change together.
kit::Figure TrioLook::first() {
    const Build build{.body = {.height = 112, .bulk = 0.85, .legs = 1.1, .shoulders = 0.95, .hips = 0.9, .arms = 1},
                      .face = {.eyes = Face::Eyes::Narrow, .brows = Face::Brows::Slanted},
                      .hair = Build::Hair::Spiky,
                      .headgear = Build::Headgear::Hood,
                      .costume = {.lower = Costume::Lower::Coat, .sleeves = Costume::Sleeves::Full, .belt = Costume::Belt::Rope,
                                  .scarf = true, .boots = true},
                      .weapon = Build::Weapon::Blade,
                      .weaponLength = 34};
    return {build,
            {.skin = 0xE8C4A0, .hair = 0xE8E8F0, .main = 0x1F7F86, .second = 0x23303A, .trim = 0xF2C94C, .weapon = 0xD8E8F0,
             .eye = 0x1A2020, .outline = 0x0E1418, .glow = blinkColor, .metal = 0x90A0A8, .leather = 0x5A4030}};
}

// No weapon or headgear is chosen, so both stay at Build's defaults, though the palette still
// gives a weapon colour.
kit::Figure TrioLook::second() {
    const Build build{.body = {.height = 124, .bulk = 1.4, .legs = 0.9, .shoulders = 1.35, .hips = 1.05, .arms = 1.15},
                      .face = {.eyes = Face::Eyes::Sharp, .brows = Face::Brows::Thick, .beard = Face::Beard::Short, .scar = true},
                      .hair = Build::Hair::Mohawk,
                      .costume = {.lower = Costume::Lower::Hakama, .sleeves = Costume::Sleeves::Bare, .armour = Costume::Armour::Plate,
                                  .belt = Costume::Belt::Sash, .gloves = true}};
    return {build,
            {.skin = 0xB07850, .hair = 0x6A2410, .main = 0x9A3A1E, .second = 0x3A2A22, .trim = 0x1A1410, .weapon = 0xC0C0C0,
             .eye = 0x201008, .outline = 0x120A06, .glow = rustColor, .metal = 0x707880, .leather = 0x6A4A30}};
}

// The orb takes orbColor both as weapon and as glow, the same colour the third clip gives its
// bursts and several of its shots.
kit::Figure TrioLook::third() {
    const Build build{.body = {.height = 128, .bulk = 0.8, .legs = 1.05, .shoulders = 0.85, .hips = 0.95, .arms = 1.05},
                      .face = {.eyes = Face::Eyes::Glow, .brows = Face::Brows::None, .paint = true},
                      .hair = Build::Hair::Long,
                      .headgear = Build::Headgear::Hat,
                      .costume = {.lower = Costume::Lower::Robe, .sleeves = Costume::Sleeves::Wide, .belt = Costume::Belt::Sash,
                                  .collar = Costume::Collar::High, .cape = 0.3},
                      .weapon = Build::Weapon::Orb};
    return {build,
            {.skin = 0xF0D8C8, .hair = 0x2A1840, .main = 0x5A2A8A, .second = 0x2A1A3A, .trim = 0xE0C070, .weapon = orbColor,
             .eye = 0xE0B0FF, .outline = 0x140A20, .glow = orbColor, .metal = 0xC0A060, .leather = 0x3A2A20}};
}

// The neutral pose: standing uses it, and blows and charges are given it to come back to, so a
// change here also alters how those moves end.
Pose TrioLook::stance() {
    return {.lean = 6, .armFront = {60, 90}, .armBack = {35, 105}, .legFront = {18, 12}, .legBack = {-18, 10}};
}

// The sign s swaps the legs and swings the arms against them. With true, the front leg is at 28
// and the front arm at 50 - 20 = 30; with false, they are at -28 and 70. The second angle of each
// limb does not change between the two strides.
Pose TrioLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 8, .armFront = {50 - 20 * s, 90}, .armBack = {35 + 20 * s, 100}, .legFront = {28 * s, 16},
            .legBack = {-28 * s, 20}, .cloak = 10};
}

Pose TrioLook::dash() {
    return {.lean = 40, .head = -10, .armFront = {-45, 30}, .armBack = {-70, 25}, .legFront = {50, 40}, .legBack = {-55, 10},
            .cloak = 55};
}

Pose TrioLook::guard() {
    return {.lean = 2, .head = 8, .armFront = {110, 140}, .armBack = {90, 130}, .legFront = {22, 28}, .legBack = {-22, 18}};
}

// Serves the rising, airborne and falling moves as well as the landing. It is the one pose with a
// negative lift.
Pose TrioLook::tuck() {
    return {.lift = -12, .lean = 12, .armFront = {55, 100}, .armBack = {30, 110}, .legFront = {70, 115}, .legBack = {40, 115},
            .cloak = 25};
}

// The hit pose of the fist blows. Their boxes sit on the joints of the pose, so turning the front
// arm moves the reach of the attack as well as the drawing.
Pose TrioLook::strike() {
    return {.lean = 18, .armFront = {90, 0}, .armBack = {30, 110}, .legFront = {36, 24}, .legBack = {-30, 10},
            .face = Expression::Fierce};
}

// The front leg carries the foot box here, so its angles matter to the reach as the arm's do in
// strike().
Pose TrioLook::kick() {
    return {.lean = -14, .armFront = {40, 60}, .armBack = {-20, 60}, .legFront = {95, 0}, .legBack = {-10, 8},
            .face = Expression::Fierce};
}

// Doubles as the wind-up of a blow and the opening pose of a charge.
Pose TrioLook::gather() {
    return {.lift = 4, .lean = 0, .head = -6, .armFront = {150, 40}, .armBack = {140, 40}, .legFront = {24, 30},
            .legBack = {-24, 30}, .cloak = 30, .face = Expression::Fierce};
}

Pose TrioLook::cast() {
    return {.lean = 12, .armFront = {95, 10}, .armBack = {95, 20}, .legFront = {30, 20}, .legBack = {-30, 14}, .cloak = 20,
            .face = Expression::Fierce};
}

Pose TrioLook::hurt() {
    return {.lean = -18, .head = 14, .armFront = {-30, 40}, .armBack = {-50, 30}, .legFront = {12, 20}, .legBack = {-20, 14},
            .face = Expression::Hurt};
}

// The lean of -90 lays the figure flat; the three knock-down moves 击飞_落, 击飞_弹 and 击飞_倒 share it.
Pose TrioLook::lying() { return {.lift = 70, .lean = -90, .armFront = {-20, 10}, .armBack = {-40, 10}, .legFront = {5, 5}, .legBack = {-5, 5}, .face = Expression::Lose}; }

// Used for the entrance as well as the victory, so the Win expression shows in both.
Pose TrioLook::raise() {
    return {.lean = 0, .head = -10, .armFront = {170, 10}, .armBack = {30, 100}, .legFront = {15, 8}, .legBack = {-15, 8},
            .face = Expression::Win};
}

Pose TrioLook::slump() {
    return {.lift = 20, .lean = 30, .head = 30, .armFront = {-10, 20}, .armBack = {-20, 20}, .legFront = {60, 110},
            .legBack = {10, 100}, .face = Expression::Hurt};
}

}  // namespace trioFighter
