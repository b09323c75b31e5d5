/*
 * Builds the art of each move as a fresh value: key poses by frame, strikes tied to a joint of the
 * figure, and marks in an upper and an under list. The functions keep no state and do not call one
 * another; they share two constant sets of default sizes and colours and two helpers for leaves
 * and roots. Frame 0 is the move's own first frame, so when a blow is retimed its key pose, strike
 * and marks must shift together, or the hit no longer matches the picture.
 */
#include "SummonMoves.h"

#include "MarkSet.h"
#include "StrikeSet.h"
#include "SummonLook.h"

namespace cloneSummonFighter {

using kit::Mark;
using kit::MoveArt;
using L = SummonLook;

namespace {

// Default box sizes for strikes that give just an id and frames, as cut1 does for its tip box from
// 5 to 8. Heavier blows pass their own width and height, such as 120 by 50 for the foot in cut3.
const kit::StrikeSet S{{.hand = {70, 50}, .foot = {70, 50}, .tip = {90, 70}}};
// Fallback values for marks whose call leaves them out: the aura of summon names no colour and so
// glows leaf green, while counter passes gold itself. A burst is given a start frame but no end;
// its length comes from burstFrames, so changing that 6 alters the bursts of all these moves.
const kit::MarkSet K{{.color = L::goldColor,
                      .burstFrames = 6,
                      .slash = {.x = 60, .y = -70, .size = 80, .color = L::leafColor},
                      .aura = {.y = -70, .size = 60, .color = L::leafColor}}};
// Negative y lies above the origin, so the default cloud hangs 70 up and 40 ahead, at body height.
Mark leaves(int from, int to, double x = 40, double y = -70, double size = 70) {
    return {.kind = Mark::Kind::Petals, .from = from, .to = to, .x = x, .y = y, .size = size, .color = L::leafColor};
}
// There is no height parameter: y stays 0 so that the roots grow from the line of the fighter's
// origin wherever x puts them.
Mark roots(int from, int to, double x = 60, double size = 90) {
    return {.kind = Mark::Kind::Rock, .from = from, .to = to, .x = x, .y = 0, .size = size, .color = L::woodColor};
}

}  // namespace

// A single key at frame 0 is enough for a pose that is held for as long as the move lasts.
MoveArt SummonMoves::stand() { return {.poses = {{0, L::stance()}}}; }
MoveArt SummonMoves::guard() { return {.poses = {{0, L::guard()}}}; }
MoveArt SummonMoves::crouch() { return {.poses = {{0, L::stock().crouch()}}}; }
MoveArt SummonMoves::jump() { return {.poses = {{0, L::tuck()}}}; }

// The last key repeats the first, so when the walk starts over at 0 the legs carry on without a
// jump.
MoveArt SummonMoves::walk() {
    return {.poses = {{0, L::stride(true)}, {6, L::stride(false)}, {12, L::stride(true)}, {18, L::stride(false)}, {23, L::stride(true)}}};
}

// The leaves sit at x = -40, behind him, because he leaves them as he shoots forward. Repeating
// the dash key at 1 and 6 holds the pose for the whole life of the leaves.
MoveArt SummonMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {6, L::dash()}, {9, L::stance()}}, .underMarks = {leaves(1, 6, -40, -40, 60)}};
}

// He travels backwards here, so the leaves go to x = 30, the side he is leaving.
MoveArt SummonMoves::backStep() {
    return {.poses = {{0, L::dash()}, {8, L::stance()}, {21, L::stance()}}, .underMarks = {leaves(0, 10, 30, -40, 60)}};
}

MoveArt SummonMoves::airDash() { return {.poses = {{0, L::tuck()}, {4, L::dash()}, {24, L::tuck()}}, .underMarks = {leaves(2, 12)}}; }

MoveArt SummonMoves::heldCut() {
    return {.poses = {{0, L::stance()}, {6, L::chop()}, {18, L::sweep()}, {29, L::stance()}}, .marks = {K.slash(6, 14, 60)}};
}

// The foot box opens on frame 7, one frame before the stomp key at 8, so it follows the leg
// through the end of its swing. The move ends tucked, not standing, since he is still in the air.
MoveArt SummonMoves::hop() {
    return {.poses = {{0, L::stock().crouch()}, {4, L::tuck()}, {8, L::stomp()}, {16, L::tuck()}},
            .strikes = {S.foot("tkatm", 7, 12)}};
}

// Two blows follow on without sharing a frame: the tip box runs from 6 to 15 on the chop, the foot
// box from 16 on the stomp. The roots also start at 16, so moving the landing means changing all
// three.
MoveArt SummonMoves::dive() {
    return {.poses = {{0, L::tuck()}, {6, L::chop()}, {16, L::stomp()}, {25, L::stance()}},
            .strikes = {S.tip("tzatm", 6, 15), S.foot("tz2atm", 16, 19, 110, 40)},
            .marks = {K.slash(6, 15, 45, 90)},
            .underMarks = {roots(16, 24, 20, 110)}};
}

// The sweep is keyed at both 4 and 10 so that the arm stays out while the box is live from 5 to 8;
// with one key it would already be drifting back to the stance.
MoveArt SummonMoves::cut1() {
    return {.poses = {{0, L::stance()}, {4, L::sweep()}, {10, L::sweep()}, {19, L::stance()}},
            .strikes = {S.tip("k1atm", 5, 8)},
            .marks = {K.slash(5, 9, -20)}};
}

MoveArt SummonMoves::cut2() {
    return {.poses = {{0, L::stance()}, {4, L::thrust()}, {10, L::thrust()}, {21, L::stance()}},
            .strikes = {S.tip("k2atm", 5, 8)},
            .marks = {K.slash(5, 9, 20)}};
}

// A short tuck at 4 winds up the chop at 6. The tip box ends at 12 and the foot box takes over at
// 13, on the very key of the stomp, together with the roots.
MoveArt SummonMoves::cut3() {
    return {.poses = {{0, L::stance()}, {4, L::tuck()}, {6, L::chop()}, {13, L::stomp()}, {30, L::stance()}},
            .strikes = {S.tip("k30atm", 5, 12), S.foot("k3atm", 13, 16, 120, 50)},
            .marks = {K.slash(5, 12, 70)},
            .underMarks = {roots(13, 22, 30, 120)}};
}

// Both blows land exactly on a key pose: the punch and its burst on 8, the chop and its slash on
// 28. The two strike ids are separate hits, so the long gap between them can be retimed without
// merging them.
MoveArt SummonMoves::cut4() {
    return {.poses = {{0, L::stance()}, {6, L::conjure()}, {8, L::punch()}, {28, L::chop()}, {50, L::stance()}},
            .strikes = {S.fist("k4atm", 8, 12, 90, 70), S.tip("k5atm", 28, 31, 110, 80)},
            .marks = {K.burst(8, 80, -70, 60, L::leafColor), K.slash(28, 32, 80, 100)}};
}

MoveArt SummonMoves::counter() {
    return {.poses = {{0, L::guard()}, {4, L::sweep()}, {12, L::stance()}}, .marks = {K.aura(0, 8, L::goldColor)}};
}

// Aura and leaves both end at 24, one frame before he raises his arms at 25. There is no closing
// stance key, so the move stays in that last pose.
MoveArt SummonMoves::summon() {
    return {.poses = {{0, L::stance()}, {3, L::conjure()}, {22, L::conjure()}, {25, L::raise()}},
            .marks = {K.aura(2, 24)},
            .underMarks = {leaves(3, 24, 40, -40, 110)}};
}

MoveArt SummonMoves::barrier() {
    return {.poses = {{0, L::stance()}, {6, L::conjure()}, {26, L::raise()}, {31, L::stance()}}, .marks = {K.aura(6, 20, L::goldColor)}};
}

MoveArt SummonMoves::wallPush() {
    return {.poses = {{0, L::stance()}, {4, L::stomp()}, {40, L::stomp()}, {61, L::stance()}}, .underMarks = {roots(5, 20, 60, 80)}};
}

// The leaves are put among the marks here, not the under marks as in the other moves that use
// them. They end at 6, well before the strike and slash that share frame 24 with the thrust.
MoveArt SummonMoves::rush() {
    return {.poses = {{0, L::dash()}, {4, L::stance()}, {20, L::conjure()}, {24, L::thrust()}, {40, L::stance()}},
            .strikes = {S.tip("qhkatm", 24, 27, 120, 90)},
            .marks = {K.slash(24, 28, 0, 120), leaves(0, 6, -30, -50, 60)}};
}

MoveArt SummonMoves::dragon() {
    return {.poses = {{0, L::stance()}, {10, L::conjure()}, {16, L::thrust()}, {33, L::stance()}}, .marks = {K.aura(10, 16)}};
}

MoveArt SummonMoves::followUp() {
    return {.poses = {{0, L::stance()}, {8, L::chop()}, {12, L::sweep()}, {31, L::stance()}},
            .strikes = {S.tip("kj25atm", 11, 14, 110, 80)},
            .marks = {K.slash(11, 16, -50, 100)}};
}

MoveArt SummonMoves::gates() {
    return {.poses = {{0, L::stance()}, {6, L::raise()}, {12, L::conjure()}, {27, L::stance()}}, .marks = {K.aura(6, 24, L::stoneColor)}};
}

MoveArt SummonMoves::throw1() {
    return {.poses = {{0, L::stance()}, {6, L::thrust()}, {12, L::raise()}, {16, L::chop()}, {27, L::stance()}},
            .strikes = {S.fist("shatm", 6, 9), S.fist("sh1atm", 15, 19, 100, 70)},
            .marks = {K.burst(15, 70, -40, 70, L::leafColor)}};
}

MoveArt SummonMoves::throw2() {
    return {.poses = {{0, L::thrust()}, {4, L::stomp()}, {9, L::sweep()}, {26, L::stance()}},
            .strikes = {S.fist("sh2atm", 1, 4), S.foot("sh22atm", 4, 9, 100, 60)},
            .marks = {K.burst(4, 70, -30, 70, L::leafColor)}};
}

MoveArt SummonMoves::super() {
    return {.poses = {{0, L::stance()}, {4, L::conjure()}, {7, L::raise()}, {40, L::thrust()}, {51, L::stance()}},
            .marks = {K.aura(3, 30, L::goldColor)}};
}

MoveArt SummonMoves::drop() {
    return {.poses = {{0, L::conjure()}, {11, L::tuck()}, {13, L::chop()}, {15, L::stomp()}, {32, L::stance()}},
            .marks = {K.burst(15, 40, 0, 100, L::leafColor)},
            .underMarks = {roots(15, 26, 30, 130)}};
}

MoveArt SummonMoves::upSuper() {
    return {.poses = {{0, L::stance()}, {1, L::conjure()}, {7, L::raise()}, {29, L::stance()}}, .marks = {K.aura(1, 20)}};
}

// It opens on the conjuring pose without a stance key, unlike super. The gold aura runs on to 45,
// past the thrust at 38, and the burst on that frame names no colour, so it takes the set's gold.
MoveArt SummonMoves::enhancedSuper() {
    return {.poses = {{0, L::conjure()}, {5, L::raise()}, {38, L::thrust()}, {53, L::stance()}},
            .marks = {K.aura(0, 45, L::goldColor), K.burst(38, 80, -70, 110)}};
}

MoveArt SummonMoves::enhancedUpSuper() {
    return {.poses = {{0, L::conjure()}, {7, L::raise()}, {29, L::stance()}}, .marks = {K.aura(0, 25, L::leafColor)}};
}

MoveArt SummonMoves::counterUp() {
    return {.poses = {{0, L::guard()}, {4, L::conjure()}, {17, L::raise()}, {29, L::stance()}}, .marks = {K.aura(1, 20, L::goldColor)}};
}

MoveArt SummonMoves::counterSuper() {
    return {.poses = {{0, L::guard()}, {4, L::conjure()}, {27, L::thrust()}, {42, L::tuck()}, {46, L::stomp()}},
            .marks = {K.aura(1, 23, L::goldColor)}};
}

// The first two boxes ride on the weapon tip and the fist. The third is written out in full
// because it hangs from the hip, 150 ahead, and its frame 234 must stay equal to the raise key and
// the burst.
MoveArt SummonMoves::ultimate() {
    return {.poses = {{0, L::stance()}, {20, L::conjure()}, {30, L::thrust()}, {66, L::sweep()}, {120, L::chop()}, {234, L::raise()},
                      {326, L::stance()}},
            // The last blow bursts on the opponent held at the carry point, 160 ahead.
            .strikes = {S.tip("cbs1atm", 30, 33, 130, 100), S.fist("cbs2atm", 66, 69, 160, 120),
                        {.id = "cbs3atm", .from = 234, .to = 237, .w = 200, .h = 160, .joint = kit::Figure::Joint::Hip,
                         .dx = 150, .dy = -10}},
            .marks = {K.aura(20, 60, L::goldColor), K.slash(30, 36, 10, 130), K.burst(234, 150, -70, 140)}};
}

MoveArt SummonMoves::intro() {
    return {.poses = {{0, L::slump()}, {20, L::conjure()}, {50, L::raise()}, {76, L::stance()}}, .underMarks = {leaves(0, 40, 0, -60, 120)}};
}

MoveArt SummonMoves::landing() { return {.poses = {{0, L::stock().crouch()}, {10, L::stance()}, {15, L::lying()}, {25, L::stance()}}}; }
// He rises in stages, from lying through a crouch and a stomp, so this move must begin in the pose
// in which knockLie ends.
MoveArt SummonMoves::getUp() { return {.poses = {{0, L::lying()}, {20, L::stock().crouch()}, {32, L::stomp()}, {53, L::stance()}}}; }
// The hurt and knock-down moves hand over in matching poses: knockFlight holds the hurt pose,
// knockFall starts from it and is lying by 20, and knockBounce and knockLie keep him lying.
// Changing one end pose means changing the next start.
MoveArt SummonMoves::hurt() { return {.poses = {{0, L::hurt()}}}; }
MoveArt SummonMoves::knockFlight() { return {.poses = {{0, L::hurt()}}}; }
MoveArt SummonMoves::knockFall() { return {.poses = {{0, L::hurt()}, {20, L::lying()}}}; }
MoveArt SummonMoves::knockBounce() { return {.poses = {{0, L::lying()}}}; }
MoveArt SummonMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }

// The raised pose is held from 33 to 65 between two bursts, the first grey, the second larger and
// ember-coloured. Everything is centred on x = 0 because it surrounds his own body.
MoveArt SummonMoves::transform() {
    return {.poses = {{0, L::stance()}, {21, L::conjure()}, {33, L::raise()}, {65, L::raise()}},
            .marks = {K.aura(21, 66, L::stoneColor), K.burst(33, 0, -80, 130, L::stoneColor), K.burst(65, 0, -80, 160, L::emberColor)},
            .underMarks = {roots(21, 66, 0, 150)}};
}

// No key returns to the stance, so he stays with raised arms once the pose is reached at 10.
MoveArt SummonMoves::win() { return {.poses = {{0, L::conjure()}, {10, L::raise()}}, .underMarks = {leaves(0, 22, 0, -80, 120)}}; }
MoveArt SummonMoves::lose() { return {.poses = {{0, L::slump()}}}; }

}  // namespace cloneSummonFighter
