/*
 * Supplies the companion's drawing data: `figure` joins the body from `build` to the palette, and
 * the pose functions return fresh values that share no state. Every pose has a negative `lift`,
 * from -20 in `swoop` to -50 in `cast`, so the familiar hovers in all of them.
 */
#include "BatCompanionLook.h"

namespace batFighter {

using kit::Expression;
using kit::Pose;

// The head is enlarged while legs, arms and shoulders are shortened, which keeps the small body
// readable as a familiar beside a full-size fighter.
kit::Build BatCompanionLook::build() {
    return {.body = {.height = 62, .bulk = 0.8, .head = 1.5, .legs = 0.7, .shoulders = 0.85, .arms = 0.9},
            .face = {.eyes = kit::Face::Eyes::Glow, .brows = kit::Face::Brows::None},
            .hair = kit::Build::Hair::Spiky,
            .costume = {.lower = kit::Costume::Lower::Shorts, .sleeves = kit::Costume::Sleeves::Bare, .barefoot = true},
            .ears = kit::Build::Ears::Bat,
            .tail = kit::Build::Tail::Lizard,
            .wings = kit::Build::Wings::Bat,
            .weapon = kit::Build::Weapon::Claws};
}

// Trim, eyes and glow all take the one constant `glow`, so changing it recolours all three
// together.
kit::Figure BatCompanionLook::figure() {
    return {build(),
            {.skin = 0x9ED8B8, .hair = 0x14382A, .main = 0x2E6A48, .second = 0x1A3A2A, .trim = glow, .weapon = 0xE8FFF0,
             .eye = glow, .outline = 0x081810, .glow = glow, .metal = 0x6A8A7A, .leather = 0x24402E}};
}

Pose BatCompanionLook::still() {
    return {.lift = -40, .lean = 5, .armFront = {30, 70}, .armBack = {10, 80}, .legFront = {20, 40}, .legBack = {-10, 50},
            .wings = 0.2};
}

Pose BatCompanionLook::flying() {
    return {.lift = -46, .lean = 30, .armFront = {40, 40}, .armBack = {-30, 30}, .legFront = {-20, 30}, .legBack = {-40, 40},
            .cloak = 30, .wings = 1};
}

Pose BatCompanionLook::claw() {
    return {.lift = -36, .lean = 35, .armFront = {95, 0}, .armBack = {-40, 60}, .legFront = {30, 60}, .legBack = {-30, 40},
            .open = 1, .wings = 0.9, .face = Expression::Fierce};
}

// The steepest lean and the lowest flight of the set, with both arms stretched forward.
Pose BatCompanionLook::swoop() {
    return {.lift = -20, .lean = 70, .armFront = {130, 10}, .armBack = {120, 20}, .legFront = {-40, 20}, .legBack = {-60, 20},
            .cloak = 60, .wings = 1, .face = Expression::Fierce};
}

Pose BatCompanionLook::cast() {
    return {.lift = -50, .lean = -5, .armFront = {150, 20}, .armBack = {140, 30}, .legFront = {10, 30}, .legBack = {-10, 30},
            .glow = 0.8, .open = 1, .wings = 1};
}

// Both arms reach forward and the legs are drawn up, to hold on to a target.
Pose BatCompanionLook::grip() {
    return {.lift = -30, .lean = 20, .armFront = {100, 60}, .armBack = {90, 70}, .legFront = {40, 80}, .legBack = {20, 90},
            .open = 1, .wings = 0.7, .face = Expression::Fierce};
}

}  // namespace batFighter
