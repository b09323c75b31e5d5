/*
 * Supplies the data the clip is drawn from: body proportions, two colour schemes and a table of
 * key poses. Both figures start from build(), and stock() hands that same build to a kit::PoseSet,
 * so a change of proportions there reaches all three. Most poses are written out in full; crouch,
 * lying and slump are taken from the stock set as they are, and hurt is adjusted from it. Each
 * call builds a new value and no state is kept, so the calls need no order.
 */
#include "BatLook.h"

namespace batFighter {

using kit::Expression;
using kit::Pose;

kit::Build BatLook::build() {
    return {.body = {.height = 124, .bulk = 0.8, .head = 0.92, .legs = 1.12, .shoulders = 0.95, .hips = 0.9, .arms = 1.08},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted},
            .hair = kit::Build::Hair::Long,
            .headgear = kit::Build::Headgear::Cowl,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                        .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .cape = 0.32,
                        .boots = true, .gloves = true},
            .weapon = kit::Build::Weapon::Blade,
            .weaponLength = 62};
}

// The glow is glowColor itself, which BatMoves also gives to its slashes and sparks, so changing
// that constant recolours figure and effects together.
kit::Figure BatLook::figure() {
    return {build(),
            {.skin = 0xE6D6D2, .hair = 0xD4D8E6, .main = 0x4A1E52, .second = 0x1A1024, .trim = 0x4FD8C8, .weapon = 0xC8F4F0,
             .eye = 0x4FE8D8, .outline = 0x0E0A16, .glow = glowColor, .metal = 0x7C84A0, .leather = 0x2A1A26}};
}

// Works on its own copy of build(), so the wings and the missing cape never reach figure(). The
// glow here is a separate literal and does not follow glowColor.
kit::Figure BatLook::companionFormFigure() {
    kit::Build b = build();
    b.wings = kit::Build::Wings::Bat;
    b.costume.cape = 0;  // the wings take the cape's place
    return {b,
            {.skin = 0xE0CCD0, .hair = 0xE4E6F0, .main = 0x8A1430, .second = 0x14060E, .trim = 0xA868F0, .weapon = 0xF0C8D8,
             .eye = 0xFF4A5A, .outline = 0x0E0A16, .glow = 0xB070FF, .metal = 0x8C7CA8, .leather = 0x2A0E1A}};
}

// Compares bytes, so labels must arrive in the same encoding as these literals. Only the exact
// transformation label is excluded: a longer label that begins with it still counts as a move, and
// an empty label gives false.
bool BatLook::companionFormMove(const std::string& label) { return label.starts_with("超") && label != "超必杀"; }

kit::PoseSet BatLook::stock() { return kit::PoseSet(build()); }

Pose BatLook::stance() {
    return {.lean = 6, .armFront = {55, 70}, .armBack = {-20, 40}, .legFront = {20, 14}, .legBack = {-24, 10}, .weapon = 20,
            .cloak = 8};
}

// The sign s mirrors the step. With the front leg ahead, the legs get 28 and -28 and the first arm
// values are 40 and -5; otherwise the legs get -28 and 28 and the arms 60 and -35. The second
// value of each pair stays with its limb and does not swap.
Pose BatLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 9, .armFront = {50 - 10 * s, 70}, .armBack = {-20 + 15 * s, 40}, .legFront = {28 * s, 16},
            .legBack = {-28 * s, 20}, .weapon = 20, .cloak = 14};
}

Pose BatLook::dash() {
    return {.lean = 42, .head = -14, .armFront = {-30, 20}, .armBack = {-60, 25}, .legFront = {50, 40}, .legBack = {-55, 15},
            .weapon = -30, .cloak = 60};
}

Pose BatLook::guard() {
    return {.lean = 2, .head = 8, .armFront = {120, 100}, .armBack = {40, 110}, .legFront = {24, 28}, .legBack = {-26, 18},
            .weapon = 60};
}

Pose BatLook::crouch() { return stock().crouch(); }

Pose BatLook::tuck() {
    return {.lift = -16, .lean = 18, .armFront = {70, 80}, .armBack = {-10, 70}, .legFront = {80, 120}, .legBack = {45, 115},
            .weapon = 10, .cloak = 35};
}

// This pose and gather() are the ones that set wings. It has an effect to show only on a build
// that has them, as companionFormFigure() does.
Pose BatLook::hop() {
    return {.lift = -20, .lean = -18, .head = 10, .armFront = {30, 40}, .armBack = {-50, 30}, .legFront = {60, 90},
            .legBack = {10, 70}, .weapon = -20, .cloak = 45, .wings = 1};
}

// Pairs with cut(): the first front-arm value drops from 150 here to 70 there, which gives the
// swing its travel. Bringing the two closer flattens every move that keys one after the other.
Pose BatLook::windUp() {
    return {.lean = -6, .head = 6, .armFront = {150, 40}, .armBack = {-30, 60}, .legFront = {26, 20}, .legBack = {-30, 12},
            .weapon = 40, .cloak = 15, .face = Expression::Fierce};
}

Pose BatLook::cut() {
    return {.lean = 26, .armFront = {70, 0}, .armBack = {-40, 30}, .legFront = {50, 35}, .legBack = {-42, 8}, .weapon = -10,
            .cloak = 30, .face = Expression::Fierce};
}

Pose BatLook::backCut() {
    return {.lean = 20, .head = -8, .armFront = {10, 10}, .armBack = {-50, 40}, .legFront = {44, 30}, .legBack = {-40, 10},
            .weapon = -60, .cloak = 35, .spin = 10, .face = Expression::Fierce};
}

Pose BatLook::thrust() {
    return {.lean = 34, .armFront = {88, 0}, .armBack = {-70, 20}, .legFront = {62, 45}, .legBack = {-55, 5}, .weapon = 0,
            .cloak = 45, .face = Expression::Fierce};
}

Pose BatLook::rising() {
    return {.lift = -14, .lean = -14, .head = -16, .armFront = {165, 10}, .armBack = {-40, 50}, .legFront = {40, 60},
            .legBack = {-20, 20}, .weapon = 10, .cloak = 40, .face = Expression::Fierce};
}

Pose BatLook::dive() {
    return {.lift = -24, .lean = 50, .head = 12, .armFront = {110, 10}, .armBack = {-60, 30}, .legFront = {30, 60},
            .legBack = {-20, 80}, .weapon = 30, .cloak = 60, .face = Expression::Fierce};
}

// The back arm reaches out (85) while the front arm stays low (20), the reverse of thrust(). Moves
// that use this pose put their catching strikes on the back hand, so the arms must not be swapped.
Pose BatLook::grab() {
    return {.lean = 24, .armFront = {20, 30}, .armBack = {85, 15}, .legFront = {44, 30}, .legBack = {-38, 10}, .weapon = -40,
            .cloak = 25, .open = 1, .face = Expression::Fierce};
}

Pose BatLook::gather() {
    return {.lean = -4, .head = -10, .armFront = {100, 120}, .armBack = {30, 120}, .legFront = {26, 26}, .legBack = {-26, 22},
            .weapon = 80, .glow = 1, .cloak = 25, .wings = 1, .face = Expression::Fierce};
}

// Only lean and head are replaced; the limbs and everything else stay as the stock hurt pose has
// them.
Pose BatLook::hurt() {
    Pose p = stock().hurt();
    p.lean = -24;
    p.head = 20;
    return p;
}

Pose BatLook::lying() { return stock().lying(); }

Pose BatLook::salute() {
    return {.lean = -4, .head = -10, .armFront = {95, 120}, .armBack = {-10, 60}, .legFront = {12, 6}, .legBack = {-12, 6},
            .weapon = 90, .glow = 0.4, .cloak = 20, .face = Expression::Win};
}

Pose BatLook::slump() { return stock().lose(); }

}  // namespace batFighter
