/*
 * Turns the poses of WallCrashLook into moves by pinning them to frame numbers counted from the
 * start of each move, with optional effect marks that have frame ranges of their own. The stand,
 * ease, walk and run end on the pose they began with, so repeating them shows no jump. Strike
 * sizes are kept here too.
 */
#include "WallCrashMoves.h"

#include "WallCrashLook.h"

namespace wallCrashFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using J = kit::Figure::Joint;
using L = WallCrashLook;

// The offset uses `w` before the 60 is added: a width of 100 and height of 80 give a box of 160 by
// 130, moved 40 from the fist.
kit::Strike WallCrashMoves::blade(const char* id, int from, int to, double w, double h) {
    // The greatsword's sweep: from the fist out along the blade, and as tall as the arc.
    return {.id = id, .from = from, .to = to, .w = w + 60, .h = h + 50, .joint = J::HandFront, .dx = w / 2 - 10};
}
const kit::StrikeSet WallCrashMoves::box{{.hand = {60, 50}, .foot = {64, 56}}};

MoveArt WallCrashMoves::stand() { return {.poses = {{0, L::stance()}, {10, L::ease()}, {19, L::stance()}}}; }

MoveArt WallCrashMoves::ease() { return {.poses = {{0, L::ease()}, {40, L::stance()}, {79, L::ease()}}}; }

MoveArt WallCrashMoves::walk() { return {.poses = {{0, L::stride(true)}, {12, L::stride(false)}, {24, L::stride(true)}}}; }

// The two strides are opposite, so the legs alternate between the sprints. The wind lasts to frame
// 26, past the last pose key at 20.
MoveArt WallCrashMoves::run() {
    return {.poses = {{0, L::sprint()}, {4, L::stride(true)}, {8, L::sprint()}, {13, L::stride(false)}, {20, L::sprint()}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 2, .to = 26, .x = -50, .y = -50, .size = 70, .color = L::stormColor}}};
}

// Equal keys at 1 and 10 hold the sprint between them.
MoveArt WallCrashMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::sprint()}, {10, L::sprint()}, {15, L::stance()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 1, .to = 8, .x = -30, .y = -10, .size = 60, .color = L::stormColor}}};
}

// Changes a local copy, so the dash keeps its forward lean of 34. The smoke sits at x 30, opposite
// the dash's ring at -30.
MoveArt WallCrashMoves::backStep() {
    Pose back = L::sprint();
    back.lean = -20;
    return {.poses = {{0, L::stance()}, {2, back}, {10, back}, {12, L::stance()}},
            .marks = {{.kind = Mark::Kind::Smoke, .from = 2, .to = 10, .x = 30, .y = -10, .size = 50, .color = L::stoneColor}}};
}

kit::BlowLook WallCrashMoves::blowLook() {
    return {.stance = L::stance(),
            .windUp = L::windUp(),
            .air = L::airSlash(),
            .tint = L::stormColor,
            .marks = kit::SpanMark{.kind = Mark::Kind::Slash, .x = 60, .y = -70, .size = 70, .angle = -30}.andBack(),
            .gather = L::gather(),
            .auraSize = 70,
            .auraColor = L::stormColor};
}

MoveArt WallCrashMoves::guard() { return held(L::stock().guard()); }
MoveArt WallCrashMoves::hurt() { return held(L::stock().hurt()); }
// Same pose as `hurt`; a change to one function leaves the other as it was.
MoveArt WallCrashMoves::knocked() { return held(L::stock().hurt()); }
MoveArt WallCrashMoves::lying() { return held(L::stock().lying()); }
MoveArt WallCrashMoves::rise() { return {.poses = {{0, L::stock().crouch()}, {6, L::stance()}}}; }
MoveArt WallCrashMoves::land() { return {.poses = {{0, L::stock().crouch()}, {6, L::stance()}}}; }
MoveArt WallCrashMoves::jump() { return held(L::airSlash()); }

// Ends in the stance, the pose `stand` opens with, so the two join smoothly.
MoveArt WallCrashMoves::intro() {
    return {.poses = {{0, L::ease()}, {20, L::overhead()}, {40, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 10, .to = 40, .x = 0, .y = -60, .size = 90, .color = L::stormColor}}};
}

MoveArt WallCrashMoves::win() { return {.poses = {{0, L::stance()}, {20, L::raise()}}}; }
MoveArt WallCrashMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {15, L::slump()}}}; }

}  // namespace wallCrashFighter
