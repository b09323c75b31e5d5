/*
 * Holds one body build, two colourings of it and the key poses that the moves and clones are put
 * together from. The fighter, his clones and the stock poses share the same build, so a pose fits
 * each of them and a change of proportions reaches all three. Poses are plain values made afresh
 * on each call, so a caller may alter its copy, as the clone strike does to shift a pose ahead.
 */
#include "StaffLook.h"

namespace staffFighter {

using kit::Expression;
using kit::Pose;

// The staff's length of 140 against a body height of 124 is what makes it stand taller than he
// does.
kit::Build StaffLook::build() {
    return {.body = {.height = 124, .bulk = 0.82, .head = 0.95, .legs = 1.1, .shoulders = 0.95, .hips = 0.95, .arms = 1.05},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted, .beard = kit::Face::Beard::Long},
            .hair = kit::Build::Hair::Long,
            .headgear = kit::Build::Headgear::Hat,
            .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                        .belt = kit::Costume::Belt::Rope},
            .weapon = kit::Build::Weapon::Staff,
            .weaponLength = 140};
}

kit::Figure StaffLook::figure() {
    return {build(),
            {.skin = 0xE6C7A0, .hair = 0x101218, .main = 0xD8D6CC, .second = 0x3A4250, .trim = jadeColor, .weapon = 0x3B2A1E,
             .eye = 0x101010, .outline = 0x14161C, .glow = goldColor, .metal = 0xB89A52, .leather = 0xC9A86A}};
}

// Only the palette differs from figure(); the eyes and glow take the jade of the trim, so they
// stand out from the ink.
kit::Figure StaffLook::clone() {
    return {build(),
            {.skin = 0x56607A, .hair = inkColor, .main = 0x2A3040, .second = inkColor, .trim = jadeColor, .weapon = inkColor,
             .eye = jadeColor, .outline = 0x0A0C12, .glow = jadeColor, .metal = 0x56607A, .leather = 0x2A3040}};
}

// Builds a new set from the same proportions each time, for crouching, hurt and lying poses that
// need no design of their own.
kit::PoseSet StaffLook::stock() { return kit::PoseSet(build()); }

// Fields left out keep the defaults of Pose. Designated initialisers must follow the order of
// declaration, so a new field has to go in its proper place.
Pose StaffLook::stance() {
    return {.lean = 4, .armFront = {60, 70}, .armBack = {20, 90}, .legFront = {18, 10}, .legBack = {-18, 8}, .weapon = -60,
            .cloak = 6};
}

// The sign flips only the first number of each leg: true gives 26 and -26, false gives -26 and 26.
// The second numbers stay as they are.
Pose StaffLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 8, .armFront = {55, 70}, .armBack = {25, 90}, .legFront = {26 * s, 16}, .legBack = {-26 * s, 18},
            .weapon = -60, .cloak = 14};
}

Pose StaffLook::dash() {
    return {.lean = 36, .head = -10, .armFront = {20, 30}, .armBack = {-40, 40}, .legFront = {50, 40}, .legBack = {-55, 14},
            .weapon = 80, .cloak = 55};
}

Pose StaffLook::tuck() {
    return {.lift = -14, .lean = 12, .armFront = {70, 80}, .armBack = {30, 100}, .legFront = {80, 120}, .legBack = {45, 115},
            .weapon = -40, .cloak = 30};
}

Pose StaffLook::thrust() {
    return {.lean = 20, .armFront = {92, 0}, .armBack = {80, 40}, .legFront = {45, 25}, .legBack = {-35, 8}, .weapon = 0,
            .cloak = 25, .face = Expression::Fierce};
}

Pose StaffLook::sweep() {
    return {.lean = 14, .armFront = {120, 10}, .armBack = {60, 60}, .legFront = {40, 30}, .legBack = {-30, 10}, .weapon = 60,
            .cloak = 30, .face = Expression::Fierce};
}

Pose StaffLook::overhead() {
    return {.lift = -6, .lean = -10, .head = -12, .armFront = {175, 10}, .armBack = {160, 30}, .legFront = {30, 30},
            .legBack = {-30, 20}, .weapon = -20, .cloak = 20, .face = Expression::Fierce};
}

Pose StaffLook::spin() {
    return {.lift = -10, .lean = -20, .armFront = {100, 10}, .armBack = {-80, 20}, .legFront = {60, 50}, .legBack = {-20, 40},
            .weapon = 90, .cloak = 45, .spin = 40, .face = Expression::Fierce};
}

// Has the largest lift of these poses, -30 against -14 in tuck().
Pose StaffLook::vault() {
    return {.lift = -30, .lean = 30, .head = 10, .armFront = {140, 20}, .armBack = {120, 30}, .legFront = {70, 60},
            .legBack = {20, 80}, .weapon = 100, .cloak = 50, .face = Expression::Fierce};
}

Pose StaffLook::brace() {
    return {.lean = -2, .head = 6, .armFront = {110, 110}, .armBack = {80, 120}, .legFront = {30, 30}, .legBack = {-30, 20},
            .weapon = 90};
}

// Shares its weapon angle of -90 and open hands with heave(), so the staff does not turn when a
// throw goes from one to the other.
Pose StaffLook::grab() {
    return {.lean = 22, .armFront = {90, 10}, .armBack = {80, 20}, .legFront = {40, 30}, .legBack = {-35, 10}, .weapon = -90,
            .open = 1};
}

Pose StaffLook::heave() {
    return {.lean = -26, .head = -18, .armFront = {170, 10}, .armBack = {160, 20}, .legFront = {20, 20}, .legBack = {-35, 25},
            .weapon = -90, .cloak = 25, .open = 1, .face = Expression::Fierce};
}

Pose StaffLook::gather() {
    return {.lean = -4, .head = -8, .armFront = {40, 110}, .armBack = {30, 120}, .legFront = {24, 24}, .legBack = {-24, 20},
            .weapon = -80, .glow = 1, .cloak = 22, .face = Expression::Fierce};
}

Pose StaffLook::raise() {
    return {.lean = -6, .head = -12, .armFront = {170, 5}, .armBack = {30, 110}, .legFront = {12, 6}, .legBack = {-12, 6},
            .weapon = -10, .glow = 0.5, .face = Expression::Win};
}

// Takes the stock pose but sets the staff to -60, the angle of stance() and stride(), so it does
// not swing round when he is hit.
Pose StaffLook::hurt() {
    Pose p = stock().hurt();
    p.weapon = -60;
    return p;
}

Pose StaffLook::lying() { return stock().lying(); }

Pose StaffLook::slump() { return stock().lose(); }

}  // namespace staffFighter
