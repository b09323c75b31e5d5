/*
 * Supplies the fighter's drawn appearance as plain values: a build, a palette around it, a pose
 * set made from the same build, and single poses. The functions keep no state and return a fresh
 * value on each call, so they can be called in any order. Fields that an initializer leaves out
 * take their type's defaults, and the named ones must follow declaration order to compile.
 */
#include "MoverLook.h"

namespace moverFighter {

using kit::Expression;
using kit::Pose;

kit::Build MoverLook::build() {
    return {.body = {.height = 132, .bulk = 0.8, .head = 0.95, .legs = 1.05, .shoulders = 0.95, .hips = 0.95, .arms = 1.15},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::Slanted, .beard = kit::Face::Beard::Long},
            .hair = kit::Build::Hair::Long,
            .headgear = kit::Build::Headgear::Hat,
            .costume = {.lower = kit::Costume::Lower::Robe, .sleeves = kit::Costume::Sleeves::Wide,
                        .belt = kit::Costume::Belt::Rope, .collar = kit::Costume::Collar::High},
            .horns = kit::Build::Horns::Curved,
            .weapon = kit::Build::Weapon::Orb};
}

// `pullColor` fills both the weapon and the glow, and is also the mark colour of effect clips
// whose `color` is 0, so changing it recolours them together.
kit::Figure MoverLook::figure() {
    return {build(),
            {.skin = 0xB8A898, .hair = 0x5A2E1E, .main = 0x3E4A5C, .second = 0x262C38, .trim = sealColor, .weapon = pullColor,
             .eye = 0xC8A8FF, .outline = 0x101218, .glow = pullColor, .metal = 0x6A6470, .leather = 0x4A3A30}};
}

// Uses the same `build()` as `figure()`, so new proportions reach both.
kit::PoseSet MoverLook::stock() { return kit::PoseSet(build()); }

Pose MoverLook::stance() {
    return {.lean = 4, .armFront = {60, 70}, .armBack = {30, 60}, .legFront = {14, 8}, .legBack = {-14, 6}, .glow = 0.3, .cloak = 4};
}

Pose MoverLook::stride(bool frontLegAhead) {
    // The sign swaps the legs and shifts the arms: true gives legs 22 and -22 with arms 45 and 40,
    // false gives legs -22 and 22 with arms 65 and 20. The second leg values, 12 and 14, stay with
    // their leg, so the two strides are not exact mirrors.
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 6, .armFront = {55 - 10 * s, 70}, .armBack = {30 + 10 * s, 60}, .legFront = {22 * s, 12},
            .legBack = {-22 * s, 14}, .glow = 0.3, .cloak = 10};
}

Pose MoverLook::dash() {
    return {.lean = 30, .head = -10, .armFront = {-30, 30}, .armBack = {-55, 20}, .legFront = {45, 40}, .legBack = {-45, 10},
            .cloak = 45};
}

Pose MoverLook::tuck() {
    return {.lift = -12, .lean = 10, .armFront = {70, 90}, .armBack = {40, 90}, .legFront = {70, 110}, .legBack = {35, 110},
            .cloak = 25};
}

Pose MoverLook::reach() {
    return {.lean = 14, .armFront = {90, 0}, .armBack = {20, 90}, .legFront = {34, 20}, .legBack = {-28, 8}, .glow = 1,
            .cloak = 15, .open = 1, .face = Expression::Fierce};
}

// Against `reach()`, the lean changes sign, from 14 to -10.
Pose MoverLook::pull() {
    return {.lean = -10, .head = 6, .armFront = {40, 130}, .armBack = {-20, 60}, .legFront = {30, 24}, .legBack = {-34, 10},
            .glow = 0.8, .cloak = 20, .open = 1, .face = Expression::Fierce};
}

Pose MoverLook::raise() {
    return {.lean = -6, .head = -14, .armFront = {165, 10}, .armBack = {150, 20}, .legFront = {18, 10}, .legBack = {-18, 8},
            .glow = 1, .cloak = 18, .open = 1, .face = Expression::Fierce};
}

Pose MoverLook::slam() {
    return {.lean = 28, .head = 10, .armFront = {20, 10}, .armBack = {10, 20}, .legFront = {40, 45}, .legBack = {-35, 20},
            .glow = 1, .cloak = 30, .open = 1, .face = Expression::Fierce};
}

Pose MoverLook::kick() {
    return {.lean = -16, .head = 8, .armFront = {50, 80}, .armBack = {-40, 50}, .legFront = {100, 5}, .legBack = {-8, 8},
            .cloak = 15, .face = Expression::Fierce};
}

Pose MoverLook::slump() {
    return {.lift = 18, .lean = 35, .head = 30, .armFront = {-10, 20}, .armBack = {-20, 20}, .legFront = {60, 100},
            .legBack = {30, 100}, .cloak = 10};
}

}  // namespace moverFighter
