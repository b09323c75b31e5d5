/*
 * Returns each move's art as tables of key poses, hit boxes and marks, built from TeleportLook's
 * poses and the two sets S and K. Frame numbers are offsets from the move's first frame, so they
 * must be kept in step with the absolute frames in TeleportClip's scripts: seal() is placed at
 * 1312, so its key 64 falls on 1376. A pose given at two successive keys is held between them. The
 * strike ids are the names the scripts test for hits, so renaming one here means renaming it
 * there.
 */
#include "TeleportMoves.h"

#include "MarkSet.h"
#include "StrikeSet.h"
#include "TeleportLook.h"

namespace teleportFighter {

using kit::Mark;
using kit::MoveArt;
using L = TeleportLook;

namespace {

// Knife cuts on the front hand's blade, kicks on the front foot; steel slashes, golden
// teleport rings.
const kit::StrikeSet S{{.hand = {56, 44}, .foot = {60, 50}, .tip = {70, 56}}};
// The colours are compile-time constants of TeleportLook, so building this set doesn't depend on
// the order in which source files are initialised.
const kit::MarkSet K{{.color = L::warpColor, .slash = {.x = 50, .y = -70, .size = 54, .color = L::steelColor}}};

// The offset y = -60 is half the height of 120 set in TeleportLook::build(), which centres the
// ring on the body. It is a separate number and doesn't follow a change of height.
Mark warpRing(int from, int to) {
    return {.kind = Mark::Kind::Ring, .from = from, .to = to, .x = 0, .y = -60, .size = 70, .color = L::warpColor};
}

}  // namespace

MoveArt TeleportMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// The first and last keys are the same stride, so the walk can repeat without a jump.
MoveArt TeleportMoves::walk() { return {.poses = {{0, L::stride(true)}, {7, L::stride(false)}, {14, L::stride(true)}}}; }

MoveArt TeleportMoves::dash() {
    return {.poses = {{0, L::stance()}, {4, L::throwing()}, {7, L::dash()}, {14, L::dash()}, {18, L::stance()}},
            .marks = {warpRing(8, 14)}};
}

MoveArt TeleportMoves::crouch() { return {.poses = {{0, L::stock().crouch()}}}; }
MoveArt TeleportMoves::tuck() { return {.poses = {{0, L::tuck()}}}; }
MoveArt TeleportMoves::fall() { return {.poses = {{0, L::stride(true)}}}; }
MoveArt TeleportMoves::guard() { return {.poses = {{0, L::guard()}}}; }
MoveArt TeleportMoves::hurt() { return {.poses = {{0, L::stock().hurt()}}}; }
MoveArt TeleportMoves::lying() { return {.poses = {{0, L::stock().lying()}}}; }

// The crouch is held from 0 to 3 before the fighter rises, which gives the landing its weight.
MoveArt TeleportMoves::landing() {
    return {.poses = {{0, L::stock().crouch()}, {3, L::stock().crouch()}, {7, L::stance()}}};
}

MoveArt TeleportMoves::airAttack() {
    return {.poses = {{0, L::tuck()}, {5, L::rising()}, {9, L::tuck()}, {14, L::rising()}, {20, L::tuck()}, {25, L::tuck()}},
            .strikes = {S.sweep("kj1", 6, 9, 130, 130), S.sweep("kj2", 14, 17, 140, 130)},
            .marks = {K.slash(6, 9, -60), K.slash(14, 18, -80)}};
}

MoveArt TeleportMoves::airThrow() {
    return {.poses = {{0, L::tuck()}, {7, L::hopBack()}, {12, L::throwing()}, {20, L::tuck()}, {28, L::tuck()}}};
}

// Three blinks and a closing cut. Each ring starts with a dash key two frames before its box: 5
// before 7, 11 before 13, 20 before 22. The ids play in the order kusp3, kusp2, kusp1, kusp4, so
// don't take their numbers for the sequence.
MoveArt TeleportMoves::chainBlink() {
    return {.poses = {{0, L::tuck()}, {5, L::dash()}, {7, L::lunge()}, {11, L::dash()}, {13, L::lunge()}, {20, L::dash()},
                      {22, L::lunge()}, {27, L::dash()}, {30, L::stock().crouch()}, {39, L::stance()}},
            .strikes = {S.around("kusp3", 7, 9, 170, 170), S.around("kusp2", 13, 15, 170, 170), S.around("kusp1", 22, 24, 170, 170),
                        S.tip("kusp4", 30, 33, 90, 70)},
            .marks = {warpRing(5, 8), warpRing(11, 14), warpRing(20, 23), K.slash(7, 9, 20), K.slash(13, 15, -20),
                      K.slash(22, 24, 30), K.slash(27, 31, 0, 80)}};
}

MoveArt TeleportMoves::cut1() {
    return {.poses = {{0, L::stance()}, {4, L::slash()}, {8, L::slash()}, {17, L::stance()}},
            .strikes = {S.tip("j1", 5, 8)},
            .marks = {K.slash(5, 8, 20)}};
}

// Opens on slash(), the pose cut1() holds from 4 to 8, so the back cut can flow out of the front
// one.
MoveArt TeleportMoves::cut2() {
    return {.poses = {{0, L::slash()}, {6, L::backSlash()}, {11, L::backSlash()}, {19, L::stance()}},
            .strikes = {S.sweep("j2", 7, 10, 120, 100)},  // the back cut sweeps in front of the body
            .marks = {K.slash(7, 10, -20)}};
}

MoveArt TeleportMoves::cut3() {
    return {.poses = {{0, L::stance()}, {4, L::dash()}, {8, L::lunge()}, {14, L::lunge()}, {28, L::stance()}},
            .strikes = {S.tip("j3", 8, 11, 90, 60)},
            .marks = {warpRing(5, 9), K.slash(8, 13, 0, 70)}};
}

MoveArt TeleportMoves::cut4() {
    return {.poses = {{0, L::stance()}, {4, L::stock().crouch()}, {8, L::hopBack()}, {10, L::throwing()}, {16, L::throwing()},
                      {23, L::stance()}}};
}

// Shared by the follow-ups of both kunai skills, placed at 468 and 631. Their teleports run on 474
// and 638, offsets 6 and 7, and the ring from 3 to 9 covers both; retiming it for one move affects
// the other.
MoveArt TeleportMoves::blink() {
    return {.poses = {{0, L::stance()}, {3, L::dash()}, {8, L::lunge()}, {13, L::stance()}}, .marks = {warpRing(3, 9)}};
}

MoveArt TeleportMoves::leapCut() {
    return {.poses = {{0, L::stance()}, {4, L::stock().crouch()}, {6, L::rising()}, {12, L::slash()}, {17, L::tuck()},
                      {21, L::tuck()}, {22, L::stock().crouch()}, {28, L::stance()}},
            .strikes = {S.sweep("j5", 8, 11, 130, 110)},
            .marks = {K.slash(7, 12, -45, 70)}};
}

MoveArt TeleportMoves::dashSlash() {
    return {.poses = {{0, L::stance()}, {5, L::dash()}, {12, L::lunge()}, {19, L::lunge()}, {20, L::backSlash()},
                      {24, L::slash()}, {34, L::stance()}},
            .strikes = {S.sweep("sj1", 5, 8, 110, 100), S.tip("sj2", 21, 24, 90, 70)},  // the dash cut sweeps ahead of its checker
            .marks = {K.slash(6, 13, 0), K.burst(22, 70, -70, 40)}};
}

MoveArt TeleportMoves::teleportSlash() {
    return {.poses = {{0, L::stance()}, {4, L::dash()}, {7, L::lunge()}, {10, L::slash()}, {11, L::backSlash()}, {15, L::slash()},
                      {24, L::stance()}},
            .strikes = {S.sweep("wj1", 4, 7, 110, 100), S.tip("wj2", 12, 15, 90, 80)},  // the dash cut sweeps ahead of its checker
            .marks = {warpRing(5, 8), K.slash(6, 10, 10), K.slash(12, 16, -60, 70)}};
}

// Timed to the script at 440: the hop at 7 meets the backward push on 447, and the throwing pose
// at 11 meets the kunai's release on 451. There is no strike here because the kunai is a clip of
// its own.
MoveArt TeleportMoves::skillThrow() {
    return {.poses = {{0, L::stance()}, {5, L::stock().crouch()}, {7, L::hopBack()}, {11, L::throwing()}, {18, L::throwing()},
                      {27, L::stance()}}};
}

// The aura ends at 22, just before the hop at 23, which is frame 608, where the script pushes the
// fighter back and up. The throwing pose at 30 falls on 615, when the kunai is added.
MoveArt TeleportMoves::risingThrow() {
    return {.poses = {{0, L::stance()}, {12, L::stock().crouch()}, {23, L::hopBack()}, {30, L::throwing()}, {38, L::tuck()},
                      {45, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 2, .to = 22, .x = 0, .y = -60, .size = 50, .color = L::warpColor}}};
}

// The guard is held from 4 to 34, frames 487 to 517, so it spans the capture box that the script
// places from 490 to 516.
MoveArt TeleportMoves::counterStance() {
    return {.poses = {{0, L::stance()}, {4, L::guard()}, {34, L::guard()}, {38, L::stance()}}};
}

// The ring from 4 to 8 covers frames 526 to 530, from the departure effect to the arrival effect,
// with the teleport itself on 529.
MoveArt TeleportMoves::counterTrigger() {
    return {.poses = {{0, L::guard()}, {2, L::backSlash()}, {5, L::throwing()}, {7, L::dash()}, {9, L::lunge()}, {15, L::stance()}},
            .marks = {warpRing(4, 8)}};
}

MoveArt TeleportMoves::counterStrike() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {4, L::lunge()}, {8, L::slash()}, {12, L::backSlash()}, {19, L::stance()}},
            .strikes = {S.tip("su21", 3, 6), S.tip("su22", 8, 11, 90, 70)},
            .marks = {K.slash(3, 6, 10), K.slash(8, 12, -40, 70)}};
}

// The throwing pose at 4 leads into the clone's appearance on 565, offset 7, inside the ring's
// span. The art has no strike of its own.
MoveArt TeleportMoves::cloneGrab() {
    return {.poses = {{0, L::stance()}, {4, L::throwing()}, {9, L::guard()}, {22, L::guard()}, {26, L::stance()}},
            .marks = {warpRing(6, 10)}};
}

// The second box opens at 10, frame 654, together with the script's forward push of 8.
MoveArt TeleportMoves::throw1() {
    return {.poses = {{0, L::stance()}, {3, L::lunge()}, {6, L::slash()}, {10, L::backSlash()}, {14, L::slash()}, {22, L::stance()}},
            .strikes = {S.fist("adj1", 2, 4), S.tip("adj2", 10, 13)},
            .marks = {K.burst(11, 60, -60, 40)}};
}

// The ring starts at 6, one frame before the script plants the mark on 674.
MoveArt TeleportMoves::throw2() {
    return {.poses = {{0, L::stance()}, {3, L::lunge()}, {5, L::throwing()}, {10, L::hopBack()}, {23, L::stance()}},
            .strikes = {S.fist("adu1", 2, 5)},
            .marks = {warpRing(6, 10)}};
}

// Strides alternate legs at 39, 51 and 63 with a dash key between them, and the aura lasts from
// the crouch at 17 to the last dash at 73. This part carries no hit box.
MoveArt TeleportMoves::superRun() {
    return {.poses = {{0, L::stance()}, {17, L::stock().crouch()}, {35, L::dash()}, {39, L::stride(true)}, {45, L::dash()},
                      {51, L::stride(false)}, {57, L::dash()}, {63, L::stride(true)}, {73, L::dash()}, {78, L::guard()},
                      {83, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 17, .to = 73, .x = 0, .y = -60, .size = 60, .color = 0x3A7AD8}}};
}

MoveArt TeleportMoves::superStrike() {
    return {.poses = {{0, L::dash()}, {3, L::lunge()}, {7, L::slash()}, {12, L::backSlash()}, {18, L::slash()}, {24, L::backSlash()},
                      {30, L::slash()}, {37, L::lunge()}, {42, L::slash()}, {49, L::stance()}},
            .strikes = {S.tip("ibs1", 3, 6, 90, 80), S.around("ibs2", 10, 13, 180, 160), S.tip("ibs3", 37, 40, 120, 100)},
            .marks = {K.slash(3, 7, 0, 80), K.slash(12, 16, 40), K.slash(20, 24, -40), K.slash(28, 32, 60), K.burst(38, 70, -70, 70)}};
}

// Begins on a lunge and rises through three boxes, the last being the tallest; the ring at 59
// starts with the dash that leads to the landing crouch.
MoveArt TeleportMoves::secondStage() {
    return {.poses = {{0, L::lunge()}, {2, L::hopBack()}, {8, L::rising()}, {12, L::slash()}, {18, L::rising()}, {30, L::backSlash()},
                      {44, L::slash()}, {59, L::dash()}, {62, L::stock().crouch()}, {74, L::stance()}},
            .strikes = {S.around("i2bs1", 9, 12, 200, 140), S.around("i2bs2", 20, 23, 160, 160), S.around("i2bs3", 44, 47, 180, 220, 60)},
            .marks = {K.burst(10, 40, -40, 80), K.slash(20, 24, -60), K.slash(30, 34, 50), K.burst(45, 60, -60, 70), warpRing(59, 65)}};
}

// The lunge is held for forty frames, 40 to 80, with no box in this art; the only strike comes at
// 86, right after the dash key at 85.
MoveArt TeleportMoves::airSuper() {
    return {.poses = {{0, L::tuck()}, {6, L::rising()}, {23, L::rising()}, {25, L::hopBack()}, {34, L::dash()}, {40, L::lunge()},
                      {80, L::lunge()}, {85, L::dash()}, {95, L::tuck()}, {103, L::tuck()}},
            .strikes = {S.tip("kibs4", 86, 89, 120, 90)},
            .marks = {warpRing(34, 40), K.slash(86, 92, 0, 100)}};
}

MoveArt TeleportMoves::risingDash() {
    return {.poses = {{0, L::stance()}, {6, L::stock().crouch()}, {24, L::stock().crouch()}, {26, L::dash()}, {32, L::lunge()},
                      {40, L::lunge()}, {49, L::stance()}},
            .strikes = {S.tip("wibs1", 27, 30, 110, 90)},
            .marks = {K.slash(27, 34, -30, 90)}};
}

MoveArt TeleportMoves::risingStages() {
    return {.poses = {{0, L::lunge()}, {3, L::stock().crouch()}, {7, L::hopBack()}, {9, L::throwing()}, {22, L::stance()},
                      {26, L::dash()}, {27, L::rising()}, {31, L::slash()}, {35, L::backSlash()}, {40, L::slash()},
                      {64, L::lunge()}, {70, L::tuck()}, {77, L::stance()}},
            .strikes = {S.tip("wibs3", 33, 36, 100, 90), S.around("wibs4", 40, 43, 180, 220, 60), S.around("wibs5", 63, 66, 180, 220, 60)},
            .marks = {warpRing(22, 27), K.slash(33, 36, -50), K.slash(45, 49, 40), K.slash(55, 59, -40), K.burst(64, 60, -60, 70)}};
}

// The rings at 56, 66 and 76 each start one frame before a lunge key. The closing sibs2 box, 420
// by 320, is the largest in these tables.
MoveArt TeleportMoves::ultimate() {
    return {.poses = {{0, L::stance()}, {3, L::stock().crouch()}, {23, L::win()}, {24, L::dash()}, {27, L::lunge()},
                      {31, L::slash()}, {41, L::throwing()}, {49, L::throwing()}, {53, L::tuck()}, {57, L::lunge()},
                      {62, L::dash()}, {67, L::lunge()}, {72, L::dash()}, {77, L::lunge()}, {82, L::dash()}, {87, L::slash()},
                      {89, L::tuck()}},
            .strikes = {S.tip("sibs1", 31, 34, 100, 90), S.around("sibs2", 84, 87, 420, 320)},
            .marks = {warpRing(25, 29), K.slash(31, 38, 10, 90), warpRing(56, 60), warpRing(66, 70), warpRing(76, 80),
                      K.slash(84, 88, -60, 100)}};
}

// Starts on the tuck that ultimate() ends with. The long sibs4 box runs to 68 and sibs5 begins at
// 69, so the last blow has its own box and id.
MoveArt TeleportMoves::finisher() {
    return {.poses = {{0, L::tuck()}, {5, L::lunge()}, {18, L::slash()}, {22, L::backSlash()}, {28, L::slash()}, {40, L::backSlash()},
                      {55, L::slash()}, {69, L::lunge()}, {74, L::stock().crouch()}, {89, L::stance()}},
            .strikes = {S.tip("sibs31", 18, 21, 110, 100), S.around("sibs32", 23, 26, 260, 150), S.around("sibs4", 49, 68, 160, 160),
                        S.tip("sibs5", 69, 72, 130, 110)},
            .marks = {K.slash(18, 21, 0, 90), K.slash(30, 34, 50), K.slash(42, 46, -50), K.slash(54, 58, 70), K.burst(70, 70, -70, 90)}};
}

// The box sispbs1 stands from 65 to 86, frames 1377 to 1398, while the script draws the opponent
// in and tests for its hit. Shorten it and the later pulls have no box behind them.
MoveArt TeleportMoves::seal() {
    return {.poses = {{0, L::stance()}, {31, L::stock().crouch()}, {52, L::win()}, {64, L::throwing()}, {88, L::throwing()}},
            .strikes = {S.tip("sispbs0", 64, 67, 120, 100), S.around("sispbs1", 65, 86, 260, 180)},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 31, .to = 88, .x = 0, .y = -60, .size = 70, .color = 0x6A2C8C}}};
}

// The box sispbs3 and the burst both begin at 42, frame 1443, where the script strikes the target
// with that same id; move all three together.
MoveArt TeleportMoves::sealTaken() {
    return {.poses = {{0, L::throwing()}, {6, L::guard()}, {38, L::guard()}, {42, L::slash()}, {50, L::stance()}, {70, L::stance()}},
            .strikes = {S.fist("sispbs2", 1, 4), S.tip("sispbs3", 42, 45, 120, 110)},
            .marks = {K.burst(42, 60, -60, 100, 0x6A2C8C)}};
}

// The crouch at 28 falls on 1500, the frame on which the script starts the drain of the fighter's
// life.
MoveArt TeleportMoves::sealMissed() {
    return {.poses = {{0, L::throwing()}, {4, L::stance()}, {28, L::stock().crouch()}, {44, L::stance()}}};
}

MoveArt TeleportMoves::intro() {
    return {.poses = {{0, L::stock().crouch()}, {20, L::rising()}, {40, L::win()}, {68, L::stance()}}, .marks = {warpRing(0, 18)}};
}

MoveArt TeleportMoves::getUp() { return {.poses = {{0, L::stock().crouch()}, {7, L::stance()}}, .marks = {warpRing(0, 6)}}; }

MoveArt TeleportMoves::rollUp() {
    return {.poses = {{0, L::stock().lying()}, {20, L::tuck()}, {40, L::stock().crouch()}, {58, L::stance()}}};
}

// The pose is reached at 10, frame 1663, as the script plays the win voice.
MoveArt TeleportMoves::win() { return {.poses = {{0, L::stance()}, {10, L::win()}}}; }

MoveArt TeleportMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {8, L::lose()}}}; }

}  // namespace teleportFighter
