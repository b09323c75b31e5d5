/*
 * Turns the poses of EnglishLook into timed moves. Each move returns a fresh MoveArt whose keys
 * pair a frame with a pose, in rising frame order, and some add marks with their own frame span.
 * Single-pose moves go through held(), while blowLook() gives the shared base what it needs to
 * assemble the blows.
 */
#include "EnglishMoves.h"

#include "EnglishLook.h"

namespace englishLabelFighter {

using kit::Mark;
using kit::MoveArt;
using L = EnglishLook;

const kit::StrikeSet EnglishMoves::box{{.foot = {70, 56}, .blade = {90, 60}}};

// Ends on the pose it began with, so a repeat joins without a jump.
MoveArt EnglishMoves::stand() { return {.poses = {{0, L::stance()}, {6, L::ease()}, {10, L::stance()}}}; }

MoveArt EnglishMoves::walk() { return {.poses = {{0, L::stride(true)}, {10, L::stride(false)}, {20, L::stride(true)}, {30, L::stride(false)}, {40, L::stride(true)}}}; }

MoveArt EnglishMoves::run() {
    return {.poses = {{0, L::sprint()}, {5, L::stride(true)}, {10, L::sprint()}, {15, L::stride(false)}, {20, L::sprint()}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 1, .to = 20, .x = -60, .y = -40, .size = 70, .color = L::shadowColor}}};
}

// The same sprint at 1 and 12 holds the pose between them; the last six frames lead back to the
// stance.
MoveArt EnglishMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::sprint()}, {12, L::sprint()}, {18, L::stance()}},
            .marks = {{.kind = Mark::Kind::Wind, .from = 1, .to = 13, .x = -40, .y = -50, .size = 70, .color = L::shadowColor}}};
}

kit::BlowLook EnglishMoves::blowLook() {
    return {.stance = L::stance(),
            .windUp = L::windUp(),
            .air = L::airStrike(),
            .tint = L::bladeColor,
            .airTint = L::shadowColor,
            .marks = kit::SpanMark{.kind = Mark::Kind::Spark, .x = 76, .y = -74, .size = 58, .angle = -30}.andBack(),
            .gather = L::gather(),
            .auraY = -74,
            .auraSize = 84,
            .auraColor = L::shadowColor};
}

MoveArt EnglishMoves::guard() { return held(L::stock().guard()); }
MoveArt EnglishMoves::hurt() { return held(L::stock().hurt()); }
MoveArt EnglishMoves::lying() { return held(L::stock().lying()); }
MoveArt EnglishMoves::rise() { return {.poses = {{0, L::stock().crouch()}, {6, L::stance()}}}; }
MoveArt EnglishMoves::jump() { return held(L::airStrike()); }

// Repeated keys make the holds: the bow lasts from 0 to 40 and the gathering from 70 to 200. The
// petals end at 236 with the last key, so retiming the stance means moving both numbers.
MoveArt EnglishMoves::intro() {
    return {.poses = {{0, L::bow()}, {40, L::bow()}, {70, L::gather()}, {200, L::gather()}, {236, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Petals, .from = 3, .to = 236, .x = 0, .y = -70, .size = 120, .color = L::petalColor}}};
}

MoveArt EnglishMoves::win() { return {.poses = {{0, L::stance()}, {30, L::bow()}, {120, L::raise()}}}; }
// Opens on the pose that hurt() holds.
MoveArt EnglishMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {15, L::slump()}}}; }

}  // namespace englishLabelFighter
