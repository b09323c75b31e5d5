/*
 * Supplies the proportions, colours and key poses that every drawing of the fighter starts from.
 * build() is the single source of proportions: figure() joins it to the palette and stock()
 * derives the kit's ready-made poses from it, so a change there reaches both. The poses are plain
 * values with no shared state. A field that a pose leaves out keeps its kit::Pose default, and the
 * named fields must stay in the order the struct declares them.
 */
#include "EnglishLook.h"

namespace englishLabelFighter {

using kit::Expression;
using kit::Pose;

kit::Build EnglishLook::build() {
    return {.body = {.height = 120, .bulk = 0.7, .head = 0.95, .legs = 1.1, .shoulders = 0.84, .hips = 0.92, .arms = 1.02},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Plain},
            .hair = kit::Build::Hair::Long,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Wide, .belt = kit::Costume::Belt::Sash,
                        .scarf = true, .boots = true},
            .weapon = kit::Build::Weapon::Daggers,
            .weaponLength = 34};
}

// Blade and glow reuse the header's constants, which EnglishMoves also takes for its blade tint
// and intro petals, so figure and marks change colour together.
kit::Figure EnglishLook::figure() {
    return {build(),
            {.skin = 0xF0D0B8, .hair = 0x141018, .main = 0xE58FB0, .second = 0x2A2630, .trim = 0xF6F0EE, .weapon = bladeColor,
             .eye = 0x3A1A2A, .outline = 0x1A0E14, .glow = petalColor, .metal = 0xA0A8C0, .leather = 0x3A2228}};
}

// Makes a new set on each call; EnglishMoves takes guard, hurt, lying and crouch from it instead
// of posing them by hand.
kit::PoseSet EnglishLook::stock() { return kit::PoseSet(build()); }

Pose EnglishLook::stance() {
    return {.lean = 10, .armFront = {40, 70}, .armBack = {-20, 90}, .legFront = {32, 22}, .legBack = {-34, 16}, .weapon = 80};
}

Pose EnglishLook::ease() {
    return {.lean = 2, .head = 4, .armFront = {-6, 20}, .armBack = {-14, 30}, .legFront = {10, 4}, .legBack = {-10, 4}, .weapon = 150};
}

// The sign s flips just the first number of each limb pair. With true the front leg gets 30 and
// the back leg -30; with false they get -30 and 30, while the second numbers, 60 and 24, stay
// positive on both sides.
Pose EnglishLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 14, .armFront = {30 * s, 60}, .armBack = {-30 * s, 60}, .legFront = {30 * s, 24}, .legBack = {-30 * s, 24},
            .weapon = 80, .cloak = 20};
}

Pose EnglishLook::sprint() {
    return {.lean = 42, .head = -12, .armFront = {-40, 20}, .armBack = {-60, 20}, .legFront = {66, 60}, .legBack = {-50, 30},
            .weapon = 120, .cloak = 70};
}

// The front arm starts at -60 here and reaches 100 in slash(), so bringing the two closer shortens
// the visible swing.
Pose EnglishLook::windUp() {
    return {.lean = -6, .armFront = {-60, 90}, .armBack = {40, 100}, .legFront = {36, 26}, .legBack = {-36, 14}, .weapon = 60,
            .cloak = 10, .face = Expression::Fierce};
}

Pose EnglishLook::slash() {
    return {.lean = 28, .armFront = {100, 10}, .armBack = {-40, 60}, .legFront = {60, 40}, .legBack = {-50, 8}, .weapon = 10,
            .cloak = 40, .face = Expression::Fierce};
}

Pose EnglishLook::thrust() {
    return {.lean = 34, .armFront = {85, 0}, .armBack = {70, 20}, .legFront = {64, 48}, .legBack = {-56, 4}, .weapon = -10,
            .cloak = 50, .face = Expression::Fierce};
}

Pose EnglishLook::upper() {
    return {.lean = -14, .head = -14, .armFront = {165, 10}, .armBack = {-30, 50}, .legFront = {20, 30}, .legBack = {-30, 10},
            .weapon = 20, .cloak = 30, .face = Expression::Fierce};
}

// Serves both as the air pose of the blow look and as the whole of jump(), so an edit shows in
// both.
Pose EnglishLook::airStrike() {
    return {.lift = -16, .lean = 24, .armFront = {110, 20}, .armBack = {-20, 70}, .legFront = {80, 110}, .legBack = {20, 100},
            .weapon = 20, .cloak = 50, .face = Expression::Fierce};
}

Pose EnglishLook::dive() {
    return {.lift = -12, .lean = 70, .armFront = {40, 0}, .armBack = {30, 0}, .legFront = {10, 30}, .legBack = {-20, 20},
            .weapon = 0, .cloak = 80, .face = Expression::Fierce};
}

Pose EnglishLook::gather() {
    return {.lean = 0, .head = 10, .armFront = {60, 120}, .armBack = {60, 120}, .legFront = {24, 20}, .legBack = {-24, 20},
            .weapon = 160, .glow = 1, .cloak = 20, .open = 1};
}

Pose EnglishLook::stomp() {
    return {.lean = 30, .armFront = {-30, 20}, .armBack = {-50, 30}, .legFront = {50, 80}, .legBack = {-50, 40}, .weapon = 100,
            .cloak = 30, .face = Expression::Fierce};
}

Pose EnglishLook::bow() {
    return {.lean = 30, .head = 20, .armFront = {10, 100}, .armBack = {-10, 40}, .legFront = {8, 2}, .legBack = {-8, 2}, .weapon = 170};
}

Pose EnglishLook::raise() {
    return {.lean = -6, .head = -10, .armFront = {175, 0}, .armBack = {-30, 40}, .legFront = {12, 4}, .legBack = {-12, 4},
            .weapon = 0, .cloak = 30, .face = Expression::Win};
}

Pose EnglishLook::slump() {
    return {.lean = 50, .head = 24, .armFront = {-10, 10}, .armBack = {-20, 10}, .legFront = {36, 70}, .legBack = {-10, 80},
            .weapon = 140, .face = Expression::Lose};
}

}  // namespace englishLabelFighter
