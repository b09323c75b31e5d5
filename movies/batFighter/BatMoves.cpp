/*
 * Describes each move of the fighter as data: key poses from BatLook, strikes built by S, and
 * slashes, sparks and trails built by K. All frame numbers within one move count on the same
 * timeline, so shifting a hit means shifting its pose key, its strike and its mark together. A
 * pose keyed twice brackets the stretch it covers. Where a hit box name is a parameter, the same
 * drawing can serve different boxes; elsewhere the name is fixed in the move.
 */
#include "BatMoves.h"

#include "BatLook.h"
#include "MarkSet.h"
#include "StrikeSet.h"

namespace batFighter {

using kit::MoveArt;
using L = BatLook;

namespace {

// Sword cuts along the blade, 15 back from its tip; a cut whose blade ends behind, above or
// below (a back, rising or diving cut) sweeps the arc in front of the body, 5 ahead of the
// hip; grabs on the back hand, landings on the feet.
const kit::StrikeSet S{{.backHand = {50, 50}, .foot = {110, 40}, .blade = {70, 50}, .bladeBack = 15, .footAhead = 20, .sweepGap = 5}};
// Glowing slashes and sparks, the dusk shadow of a dash.
const kit::MarkSet K{{.color = L::glowColor, .sparkFrames = 4, .slash = {.x = 50, .y = -70, .size = 60},
                      .trail = {.x = -30, .y = -60, .size = 60, .color = L::duskColor}}};

}  // namespace

MoveArt BatMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// The legs change every 5 frames, and the last key is the opposite of the first, so a repeat from
// frame 0 goes on alternating.
MoveArt BatMoves::walk() { return {.poses = {{0, L::stride(true)}, {5, L::stride(false)}, {10, L::stride(true)}, {15, L::stride(false)}}}; }

// The trail runs over frames 2 to 10, exactly the stretch between the two dash keys; move them
// together.
MoveArt BatMoves::dash() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {10, L::dash()}, {15, L::stance()}}, .underMarks = {K.trail(2, 10)}};
}

MoveArt BatMoves::guard() { return {.poses = {{0, L::guard()}}}; }
MoveArt BatMoves::guardEnd() { return {.poses = {{0, L::guard()}, {1, L::stance()}}}; }
MoveArt BatMoves::jumpStart() { return {.poses = {{0, L::crouch()}}}; }
MoveArt BatMoves::jump() { return {.poses = {{0, L::tuck()}}}; }
MoveArt BatMoves::jumpPeak() { return {.poses = {{0, L::hop()}}}; }
MoveArt BatMoves::fall() { return {.poses = {{0, L::stride(true)}}}; }
MoveArt BatMoves::beHit() { return {.poses = {{0, L::hurt()}}}; }
// Takes just the first key of the stock motion and holds it from frame 0, as the next two do with
// theirs. Each motion looked up this way must have at least one key, since front() has nothing to
// return from an empty list.
MoveArt BatMoves::knockFlight() { return {.poses = {{0, L::stock().motion("击飞").keys.front()}}}; }
MoveArt BatMoves::knockFall() { return {.poses = {{0, L::stock().motion("击飞_落").keys.front()}}}; }
MoveArt BatMoves::knockBounce() { return {.poses = {{0, L::stock().motion("击飞_弹").keys.front()}}}; }
MoveArt BatMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }

// Two recoveries on one timeline: crouch to stance over frames 0 to 3, then from lying at 4
// through crouch at 6 to stance at 10. The jump from stance to lying between 3 and 4 is the seam
// between them, not a movement to smooth out.
MoveArt BatMoves::landing() {
    return {.poses = {{0, L::crouch()}, {3, L::stance()}, {4, L::lying()}, {6, L::crouch()}, {10, L::stance()}}};
}

MoveArt BatMoves::backstep() { return {.poses = {{0, L::hop()}, {4, L::stance()}}, .underMarks = {K.trail(0, 4)}}; }

// Begins and ends tucked, not in the stance, because the move is made in the air. The strike opens
// on frame 4 with the cut pose, and the slash outlasts it by one frame.
MoveArt BatMoves::airCut(const std::string& hitBox) {
    return {.poses = {{0, L::tuck()}, {3, L::windUp()}, {4, L::cut()}, {8, L::cut()}, {15, L::tuck()}},
            .strikes = {S.blade(hitBox, 4, 7)},
            .marks = {K.slash(4, 8, 30)}};
}

// The blade box is given as 90 by 50 here instead of the set's usual 70 by 50, to suit the
// outstretched thrust.
MoveArt BatMoves::airSlash(const std::string& hitBox) {
    return {.poses = {{0, L::tuck()}, {1, L::hop()}, {4, L::hop()}, {8, L::thrust()}, {14, L::thrust()}, {17, L::tuck()},
                      {24, L::tuck()}},
            .strikes = {S.blade(hitBox, 8, 11, 90, 50)},
            .marks = {K.slash(8, 13, 0, 80)},
            .underMarks = {K.trail(8, 16)}};
}

// Two hits with separate boxes: the dive sweeps frames 9 to 13, then the landing strikes at the
// feet from 15, the frame of the crouch key and the spark. The dive pose is already there at 7,
// two frames before its strike opens.
MoveArt BatMoves::diveSkill(const std::string& diving, const std::string& landing) {
    return {.poses = {{0, L::crouch()}, {1, L::hop()}, {4, L::hop()}, {7, L::dive()}, {13, L::dive()}, {15, L::crouch()},
                      {22, L::crouch()}, {30, L::stance()}},
            .strikes = {S.sweep(diving, 9, 13, 80, 70, 40), S.foot(landing, 15, 19)},
            .marks = {K.slash(9, 13, 70, 50), K.spark(15, 40, -10, 50)}};
}

// The same course as diveSkill(), but quicker: both strikes open three frames earlier (6 and 12
// against 9 and 15), the first on the very frame of the dive pose. The landing box is larger, 130
// by 44 instead of the set's 110 by 40.
MoveArt BatMoves::companionDive(const std::string& diving, const std::string& landing) {
    return {.poses = {{0, L::crouch()}, {1, L::hop()}, {5, L::hop()}, {6, L::dive()}, {10, L::dive()}, {12, L::crouch()},
                      {20, L::crouch()}, {26, L::stance()}},
            .strikes = {S.sweep(diving, 6, 10, 80, 70, 40), S.foot(landing, 12, 16, 130, 44)},
            .marks = {K.slash(6, 10, 70, 55, L::bloodColor), K.spark(12, 40, -10, 60, L::bloodColor)}};
}

// The low blade strike ends at 13 and the rising sweep opens at 14 with the rising pose, so the
// two windows meet without overlapping.
MoveArt BatMoves::risingSlash() {
    return {.poses = {{0, L::stance()}, {4, L::gather()}, {6, L::dash()}, {11, L::crouch()}, {14, L::rising()},
                      {20, L::rising()}, {26, L::stance()}},
            .strikes = {S.blade("ctzj0atm", 11, 13, 60, 60), S.sweep("ctzjatm", 14, 17, 70, 100, -10)},
            .marks = {K.slash(14, 19, -80, 80, L::bloodColor)},
            .underMarks = {K.trail(6, 14)}};
}

MoveArt BatMoves::chain1() {
    return {.poses = {{0, L::stance()}, {3, L::cut()}, {6, L::cut()}, {15, L::stance()}},
            .strikes = {S.blade("j1atm", 3, 5)},
            .marks = {K.slash(3, 6, 20, 45)}};
}

MoveArt BatMoves::chain2() {
    return {.poses = {{0, L::stance()}, {6, L::windUp()}, {9, L::cut()}, {13, L::cut()}, {22, L::stance()}},
            .strikes = {S.sweep("j2atm", 9, 12, 150, 60)},
            .marks = {K.slash(9, 13, 50, 60)}};
}

MoveArt BatMoves::chain3() {
    return {.poses = {{0, L::stance()}, {3, L::windUp()}, {6, L::backCut()}, {10, L::backCut()}, {21, L::stance()}},
            .strikes = {S.sweep("j3atm", 6, 9, 80, 80)},
            .marks = {K.slash(6, 10, -30, 65)}};
}

MoveArt BatMoves::chain4() {
    return {.poses = {{0, L::crouch()}, {7, L::windUp()}, {8, L::rising()}, {15, L::rising()}, {26, L::stance()}},
            .strikes = {S.sweep("j4atm", 8, 11, 70, 100, -10)},
            .marks = {K.slash(8, 14, -90, 80, L::bloodColor)}};
}

// The back hand strikes from the thrust at 7 up to the grab at 12, and the sweep follows at 13
// with the cut. The slash belongs to the sweep alone.
MoveArt BatMoves::catchingLunge() {
    return {.poses = {{0, L::stance()}, {2, L::gather()}, {7, L::thrust()}, {12, L::grab()}, {13, L::cut()}, {18, L::cut()},
                      {30, L::stance()}},
            .strikes = {S.backFist("kj11atm", 7, 12), S.sweep("kj12atm", 13, 16, 150, 60)},
            .marks = {K.slash(13, 17, 40, 70)},
            .underMarks = {K.trail(7, 13)}};
}

// Three windows in a row, 11 to 15, 16 to 18 and 19 to 22, each opening on its own pose key:
// thrust, grab, back cut. The two trails leave out frames 6 to 11, where he gathers.
MoveArt BatMoves::backstepLunge() {
    return {.poses = {{0, L::stance()}, {1, L::hop()}, {6, L::gather()}, {11, L::thrust()}, {16, L::grab()}, {19, L::backCut()},
                      {24, L::backCut()}, {33, L::stance()}},
            .strikes = {S.backFist("kj11atm", 11, 15), S.backFist("kj13atm", 16, 18), S.sweep("kj14atm", 19, 22, 90, 80)},
            .marks = {K.slash(19, 24, -20, 80)},
            .underMarks = {K.trail(1, 6), K.trail(11, 19)}};
}

// Both sweeps fall within the one rising pose held from 6 to 14; the second, from 10, is taller
// (100 against 80). A single slash spans the two.
MoveArt BatMoves::risingLunge() {
    return {.poses = {{0, L::crouch()}, {5, L::thrust()}, {6, L::rising()}, {14, L::rising()}, {18, L::tuck()},
                      {26, L::stance()}},
            .strikes = {S.sweep("kj2atm", 6, 9, 70, 80), S.sweep("kj21atm", 10, 13, 70, 100, -10)},
            .marks = {K.slash(6, 14, -70, 70)}};
}

// The dusk spark at frame 3 falls on the hop key, at the same frame and place as in vanish(), so
// the two moves look alike at that moment.
MoveArt BatMoves::teleportStrike() {
    return {.poses = {{0, L::tuck()}, {3, L::hop()}, {8, L::cut()}, {14, L::tuck()}, {30, L::tuck()}},
            .strikes = {S.blade("kj22atm", 8, 11, 80, 60)},
            .marks = {K.slash(8, 13, 20, 70), K.spark(3, 0, -60, 70, L::duskColor)}};
}

MoveArt BatMoves::vanish() {
    return {.poses = {{0, L::tuck()}, {6, L::hop()}}, .marks = {K.spark(3, 0, -60, 80, L::duskColor)}};
}

MoveArt BatMoves::divingStrike() {
    return {.poses = {{0, L::tuck()}, {2, L::hop()}, {9, L::windUp()}, {10, L::dive()}, {14, L::dive()}, {19, L::crouch()}},
            .strikes = {S.sweep("kj23atm", 10, 13, 80, 80, 30)},
            .marks = {K.slash(10, 14, 80, 80, L::bloodColor)}};
}

// There is no strikes entry, so the slash at 10 to 13 is drawn only and retiming it moves no hit
// box of this art.
MoveArt BatMoves::rushSpecial() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {10, L::dash()}, {12, L::cut()}, {18, L::stance()}},
            .marks = {K.slash(10, 13, 10, 60)},
            .underMarks = {K.trail(2, 10)}};
}

}  // namespace batFighter
