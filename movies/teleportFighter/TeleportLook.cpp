/*
 * Describes the figure as plain values and keeps no state, so each call builds its result anew.
 * The proportions in build() feed both figure() and stock(), and clone() starts from figure(), so
 * a change there reaches them all. The poses are sparse: a field left out keeps kit::Pose's
 * default, and the named fields must stay in the order the struct declares them or the code won't
 * compile.
 */
#include "TeleportLook.h"

namespace teleportFighter {

using kit::Expression;
using kit::Pose;

kit::Build TeleportLook::build() {
    return {.body = {.height = 120, .bulk = 0.9, .head = 0.98, .legs = 1.06, .shoulders = 1.02, .hips = 0.92},
            .face = {.eyes = kit::Face::Eyes::Sharp, .brows = kit::Face::Brows::Thick},
            .hair = kit::Build::Hair::Spiky,
            .headgear = kit::Build::Headgear::Band,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Short,
                        .belt = kit::Costume::Belt::Sash, .collar = kit::Costume::Collar::High, .boots = true, .gloves = true},
            .weapon = kit::Build::Weapon::Daggers,
            .weaponLength = 24};
}

kit::Figure TeleportLook::figure() {
    // Blade and glow use the shared constants that TeleportMoves also gives its slashes and rings,
    // so figure and marks change colour together.
    return {build(),
            {.skin = 0xF0D2B4, .hair = 0xD9B23A, .main = 0xE4E6EA, .second = 0x1C2B4E, .trim = 0xE0562A, .weapon = steelColor,
             .eye = 0x3A7AD8, .outline = 0x141822, .glow = warpColor, .metal = 0x9AA6B4, .leather = 0x4A3222}};
}

kit::Figure TeleportLook::clone() {
    // Only the palette is tinted; the build is passed on as it is, so the clone keeps the
    // fighter's outline.
    const kit::Figure f = figure();
    return {f.build(), f.palette().tinted(warpColor, 0.5)};
}

// Source of the poses not written out here: crouch, hurt, lying and lose are asked of this set,
// which is made from the fighter's own build.
kit::PoseSet TeleportLook::stock() { return kit::PoseSet(build()); }

Pose TeleportLook::stance() {
    return {.lean = 8, .armFront = {40, 80}, .armBack = {-30, 60}, .legFront = {22, 18}, .legBack = {-22, 12}, .cloak = 8};
}

Pose TeleportLook::stride(bool frontLegAhead) {
    // The sign swings arms against legs. With true the front leg is at 28 and the front arm at 40
    // - 20 = 20; with false they are at -28 and 60.
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 10, .armFront = {40 - 20 * s, 70}, .armBack = {-25 + 20 * s, 50}, .legFront = {28 * s, 18},
            .legBack = {-28 * s, 22}, .cloak = 16};
}

Pose TeleportLook::dash() {
    return {.lift = -4, .lean = 40, .head = -12, .armFront = {-60, 20}, .armBack = {-80, 10}, .legFront = {55, 50},
            .legBack = {-50, 14}, .cloak = 70};
}

Pose TeleportLook::guard() {
    return {.lean = 4, .head = 8, .armFront = {110, 120}, .armBack = {90, 110}, .legFront = {24, 26}, .legBack = {-24, 18}};
}

Pose TeleportLook::tuck() {
    return {.lift = -18, .lean = 20, .armFront = {60, 100}, .armBack = {10, 90}, .legFront = {85, 120}, .legBack = {50, 110},
            .cloak = 40};
}

Pose TeleportLook::throwing() {
    return {.lean = 14, .armFront = {95, 0}, .armBack = {-50, 60}, .legFront = {34, 20}, .legBack = {-34, 10}, .weapon = 10,
            .cloak = 24, .open = 1, .face = Expression::Fierce};
}

Pose TeleportLook::slash() {
    return {.lean = 20, .armFront = {105, 10}, .armBack = {-40, 70}, .legFront = {42, 26}, .legBack = {-36, 10}, .weapon = 50,
            .cloak = 28, .face = Expression::Fierce};
}

// Mirrors slash(): the back arm is the raised one, at 115, and the weapon angle changes sign from
// 50 to -50.
Pose TeleportLook::backSlash() {
    return {.lean = 12, .armFront = {-30, 40}, .armBack = {115, 10}, .legFront = {38, 22}, .legBack = {-38, 14}, .weapon = -50,
            .cloak = 34, .face = Expression::Fierce};
}

Pose TeleportLook::lunge() {
    return {.lean = 34, .armFront = {92, 0}, .armBack = {70, 20}, .legFront = {64, 44}, .legBack = {-58, 6}, .weapon = 20,
            .cloak = 50, .face = Expression::Fierce};
}

Pose TeleportLook::hopBack() {
    return {.lift = -14, .lean = -18, .armFront = {120, 10}, .armBack = {-60, 40}, .legFront = {40, 70}, .legBack = {-10, 40},
            .cloak = 55, .open = 1, .face = Expression::Fierce};
}

Pose TeleportLook::rising() {
    return {.lift = -12, .lean = -8, .head = -14, .armFront = {160, 20}, .armBack = {-50, 50}, .legFront = {50, 80},
            .legBack = {-20, 24}, .weapon = 30, .cloak = 36, .face = Expression::Fierce};
}

Pose TeleportLook::win() {
    return {.lean = -2, .head = -6, .armFront = {140, 60}, .armBack = {-30, 80}, .legFront = {14, 8}, .legBack = {-14, 6},
            .glow = 0.3, .cloak = 18, .face = Expression::Win};
}

Pose TeleportLook::lose() { return stock().lose(); }

}  // namespace teleportFighter
