/*
 * Turns the key poses into timed moves and sizes the hit boxes that go with the strikes. Frames
 * count from the start of each move, so a pose and a mark meant to go together must be shifted
 * together. Single-pose moves go through `held`, and blows take their common poses and marks from
 * blowLook().
 */
#include "ShieldMoves.h"

#include "ShieldLook.h"

namespace shieldFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using J = kit::Figure::Joint;
using L = ShieldLook;

namespace {
// The shaft between the hip and the tip's box, and where the blow starts ahead of the hip.
constexpr double SHAFT = 70, FRONT = 10;
}  // namespace

// The box sits a quarter of its width ahead of the hand: at the default 80 it is shifted by 20 and
// covers -20 to 60 around the joint.
kit::Strike ShieldMoves::shield(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::HandBack, .dx = w / 4};
}
// With the default w of 90 the length is 160 and the shift 10 + 80 = 90, so the box covers 10 to
// 170 ahead of the hip. Its near edge stays at 10 whatever w is.
kit::Strike ShieldMoves::spear(const char* id, int from, int to, double w, double h) {
    const double length = w + SHAFT;
    return {.id = id, .from = from, .to = to, .w = length, .h = h, .joint = J::Hip, .dx = FRONT + length / 2};
}
const kit::StrikeSet ShieldMoves::box{{.foot = {70, 56}}};

// Starts and ends on the same pose, so a repeat shows no jump; the walk and the run do likewise.
MoveArt ShieldMoves::stand() { return {.poses = {{0, L::stance()}, {8, L::ease()}, {15, L::stance()}}}; }

MoveArt ShieldMoves::walk() { return {.poses = {{0, L::stride(true)}, {12, L::stride(false)}, {24, L::stride(true)}}}; }

MoveArt ShieldMoves::run() {
    return {.poses = {{0, L::sprint()}, {4, L::stride(true)}, {8, L::sprint()}, {13, L::stride(false)}, {20, L::sprint()}},
            .underMarks = {{.kind = Mark::Kind::Smoke, .from = 2, .to = 22, .x = -50, .y = -20, .size = 60, .color = L::earthColor}}};
}

MoveArt ShieldMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::sprint()}, {10, L::sprint()}, {15, L::stance()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 1, .to = 8, .x = -30, .y = -10, .size = 60, .color = L::bronzeColor}}};
}

// Leaning -16 instead of 10 tips the braced body away. The smoke spans frames 2 to 14, exactly
// while that pose is held.
MoveArt ShieldMoves::backStep() {
    Pose back = L::brace();
    back.lean = -16;
    return {.poses = {{0, L::stance()}, {2, back}, {14, back}, {16, L::stance()}},
            .marks = {{.kind = Mark::Kind::Smoke, .from = 2, .to = 14, .x = 30, .y = -10, .size = 50, .color = L::earthColor}}};
}

kit::BlowLook ShieldMoves::blowLook() {
    return {.stance = L::stance(),
            .windUp = L::windUp(),
            .air = L::airStrike(),
            .tint = L::crimsonColor,
            .marks = kit::SpanMark{.kind = Mark::Kind::Spark, .x = 70, .y = -70, .size = 60, .angle = -20}.andBack(),
            .gather = L::gather(),
            .auraColor = L::bronzeColor};
}

MoveArt ShieldMoves::guard() { return held(L::stock().guard()); }
MoveArt ShieldMoves::hurt() { return held(L::stock().hurt()); }
MoveArt ShieldMoves::lying() { return held(L::stock().lying()); }
MoveArt ShieldMoves::rise() { return {.poses = {{0, L::stock().crouch()}, {6, L::stance()}}}; }
MoveArt ShieldMoves::jump() { return held(L::airStrike()); }

MoveArt ShieldMoves::intro() {
    return {.poses = {{0, L::ease()}, {20, L::brace()}, {40, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Ring, .from = 10, .to = 40, .x = 0, .y = -60, .size = 90, .color = L::bronzeColor}}};
}

MoveArt ShieldMoves::win() { return {.poses = {{0, L::stance()}, {20, L::raise()}}}; }
MoveArt ShieldMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {15, L::slump()}}}; }

}  // namespace shieldFighter
