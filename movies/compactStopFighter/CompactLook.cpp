/*
 * Supplies the fighter's proportions, colours and key poses as values built anew on each call. The
 * drawn figure and the stock poses both start from the same build, so a change of proportions
 * reaches both. Each pose sets just the fields it needs and leaves the others at their defaults,
 * and the fields must be written in the order of their declaration.
 */
#include "CompactLook.h"

namespace compactStopFighter {

using kit::Expression;
using kit::Pose;

kit::Build CompactLook::build() {
    return {.body = {.height = 98, .bulk = 0.8, .head = 1.18, .legs = 0.92, .shoulders = 0.9, .hips = 0.95, .arms = 0.95},
            .face = {.eyes = kit::Face::Eyes::Narrow, .brows = kit::Face::Brows::Slanted},
            .hair = kit::Build::Hair::Buns,
            .costume = {.lower = kit::Costume::Lower::Coat, .sleeves = kit::Costume::Sleeves::Full,
                        .belt = kit::Costume::Belt::Band, .collar = kit::Costume::Collar::High, .scarf = true,
                        .boots = true, .gloves = true}};
}

// Trim and metal share one brass, and the glow uses the blue that also colours the flying bullet
// in the character clip, so changing either constant recolours both places.
kit::Figure CompactLook::figure() {
    return {build(),
            {.skin = 0xF0D2B4, .hair = 0x2A2030, .main = 0xB5652A, .second = 0x23283A, .trim = brass, .weapon = 0xC8C0B0,
             .eye = 0x3A6CD8, .outline = 0x101418, .glow = stillBlue, .metal = brass, .leather = 0x5A3A24}};
}

kit::PoseSet CompactLook::stock() { return kit::PoseSet(build()); }

Pose CompactLook::stance() {
    return {.lean = 4, .armFront = {55, 100}, .armBack = {25, 95}, .legFront = {18, 12}, .legBack = {-16, 10}, .cloak = 6};
}

// One formula serves both halves of the step, with s as 1 or -1. With the front leg ahead the legs
// stand at 28 and -28 and the arms at 32 and 48; with it behind, the legs swap signs and the arms
// go to 68 and 12. Each arm thus swings against the leg of its own side.
Pose CompactLook::stride(bool frontLegAhead) {
    const double s = frontLegAhead ? 1 : -1;
    return {.lean = 8, .armFront = {50 - 18 * s, 90}, .armBack = {30 + 18 * s, 95}, .legFront = {28 * s, 16},
            .legBack = {-28 * s, 20}, .cloak = 14};
}

Pose CompactLook::dash() {
    return {.lean = 42, .head = -10, .armFront = {-50, 30}, .armBack = {-70, 25}, .legFront = {60, 50}, .legBack = {-55, 10},
            .cloak = 60};
}

// Both legs are bent by the same 125 but set at 80 and 45, so the two knees stay apart in the
// silhouette.
Pose CompactLook::tuck() {
    return {.lift = -16, .lean = 12, .armFront = {70, 110}, .armBack = {40, 110}, .legFront = {80, 125}, .legBack = {45, 125},
            .cloak = 35};
}

Pose CompactLook::dive() {
    return {.lift = -10, .lean = 55, .head = -20, .armFront = {150, 10}, .armBack = {140, 20}, .legFront = {-20, 40},
            .legBack = {-40, 30}, .cloak = 70, .face = Expression::Fierce};
}

// The front arm is at 90 with no bend, a straight reach ahead, while the back arm stays folded at
// 110.
Pose CompactLook::jab() {
    return {.lean = 14, .armFront = {90, 0}, .armBack = {30, 110}, .legFront = {34, 22}, .legBack = {-26, 10},
            .open = 1, .face = Expression::Fierce};
}

Pose CompactLook::sweep() {
    return {.lean = 20, .armFront = {120, 20}, .armBack = {-30, 40}, .legFront = {40, 30}, .legBack = {-35, 12}, .cloak = 30,
            .open = 1, .face = Expression::Fierce};
}

Pose CompactLook::kick() {
    return {.lean = -12, .armFront = {40, 80}, .armBack = {-20, 60}, .legFront = {95, 5}, .legBack = {-10, 10}, .cloak = 25,
            .face = Expression::Fierce};
}

// The two arms differ by just 5 in angle and bend, so they push as a pair without hiding one
// another completely.
Pose CompactLook::palm() {
    return {.lean = 10, .armFront = {85, 5}, .armBack = {80, 10}, .legFront = {30, 25}, .legBack = {-30, 12}, .glow = 0.6,
            .open = 1, .face = Expression::Fierce};
}

// Here the arms are exactly alike and the glow is at its full 1, against 0.6 in the palm strike,
// so the gathering reads as the stronger light.
Pose CompactLook::gather() {
    return {.lean = -4, .head = -12, .armFront = {150, 40}, .armBack = {150, 40}, .legFront = {16, 10}, .legBack = {-16, 10},
            .glow = 1, .cloak = 40, .open = 1};
}

Pose CompactLook::raise() {
    return {.armFront = {165, 20}, .armBack = {20, 110}, .legFront = {14, 6}, .legBack = {-14, 6}, .face = Expression::Win};
}

// Legs bent by 40 and 45 and a lean of 30 let the body sag, and the arms hang almost straight.
Pose CompactLook::slump() {
    return {.lean = 30, .head = 25, .armFront = {-10, 10}, .armBack = {-15, 10}, .legFront = {20, 40}, .legBack = {-10, 45},
            .face = Expression::Lose};
}

}  // namespace compactStopFighter
