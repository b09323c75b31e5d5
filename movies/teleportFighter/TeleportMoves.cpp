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
const kit::MarkSet K{{.color = L::warpColor, .slash = {.x = 50, .y = -70, .size = 54, .color = L::steelColor}}};

Mark warpRing(int from, int to) {
    return {.kind = Mark::Kind::Ring, .from = from, .to = to, .x = 0, .y = -60, .size = 70, .color = L::warpColor};
}

}  // namespace

MoveArt TeleportMoves::stand() { return {.poses = {{0, L::stance()}}}; }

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

MoveArt TeleportMoves::landing() {
    return {.poses = {{0, L::stock().crouch()}, {6, L::stock().crouch()}, {12, L::stance()}}};
}

MoveArt TeleportMoves::airAttack() {
    return {.poses = {{0, L::tuck()}, {5, L::rising()}, {9, L::tuck()}, {14, L::rising()}, {20, L::tuck()}, {25, L::tuck()}},
            .strikes = {S.tip("kj1", 6, 9), S.tip("kj2", 14, 18)},
            .marks = {K.slash(6, 9, -60), K.slash(14, 18, -80)}};
}

MoveArt TeleportMoves::airThrow() {
    return {.poses = {{0, L::tuck()}, {7, L::hopBack()}, {12, L::throwing()}, {20, L::tuck()}, {28, L::tuck()}}};
}

MoveArt TeleportMoves::chainBlink() {
    return {.poses = {{0, L::tuck()}, {5, L::dash()}, {7, L::lunge()}, {11, L::dash()}, {13, L::lunge()}, {20, L::dash()},
                      {22, L::lunge()}, {27, L::dash()}, {30, L::stock().crouch()}, {39, L::stance()}},
            .marks = {warpRing(5, 8), warpRing(11, 14), warpRing(20, 23)}};
}

MoveArt TeleportMoves::cut1() {
    return {.poses = {{0, L::stance()}, {4, L::slash()}, {8, L::slash()}, {17, L::stance()}},
            .strikes = {S.tip("j1", 5, 8)},
            .marks = {K.slash(5, 8, 20)}};
}

MoveArt TeleportMoves::cut2() {
    return {.poses = {{0, L::slash()}, {6, L::backSlash()}, {11, L::backSlash()}, {19, L::stance()}},
            .strikes = {S.tip("j2", 7, 10)},
            .marks = {K.slash(7, 10, -20)}};
}

MoveArt TeleportMoves::cut3() {
    return {.poses = {{0, L::stance()}, {4, L::dash()}, {8, L::lunge()}, {14, L::lunge()}, {28, L::stance()}},
            .strikes = {S.tip("j3", 8, 13, 90, 60)},
            .marks = {warpRing(5, 9), K.slash(8, 13, 0, 70)}};
}

MoveArt TeleportMoves::cut4() {
    return {.poses = {{0, L::stance()}, {4, L::stock().crouch()}, {8, L::hopBack()}, {10, L::throwing()}, {16, L::throwing()},
                      {23, L::stance()}}};
}

MoveArt TeleportMoves::blink() {
    return {.poses = {{0, L::stance()}, {3, L::dash()}, {8, L::lunge()}, {13, L::stance()}}, .marks = {warpRing(3, 9)}};
}

MoveArt TeleportMoves::leapCut() {
    return {.poses = {{0, L::stance()}, {4, L::stock().crouch()}, {6, L::rising()}, {12, L::slash()}, {17, L::tuck()},
                      {21, L::tuck()}, {22, L::stock().crouch()}, {28, L::stance()}},
            .strikes = {S.tip("j5", 7, 16, 80, 70)},
            .marks = {K.slash(7, 12, -45, 70)}};
}

MoveArt TeleportMoves::dashSlash() {
    return {.poses = {{0, L::stance()}, {5, L::dash()}, {12, L::lunge()}, {19, L::lunge()}, {20, L::backSlash()},
                      {24, L::slash()}, {34, L::stance()}},
            .strikes = {S.tip("sj1", 6, 13), S.tip("sj2", 21, 25, 90, 70)},
            .marks = {K.slash(6, 13, 0), K.burst(22, 70, -70, 40)}};
}

MoveArt TeleportMoves::teleportSlash() {
    return {.poses = {{0, L::stance()}, {4, L::dash()}, {7, L::lunge()}, {10, L::slash()}, {11, L::backSlash()}, {15, L::slash()},
                      {24, L::stance()}},
            .strikes = {S.tip("wj1", 6, 10), S.tip("wj2", 12, 16, 90, 80)},
            .marks = {warpRing(5, 8), K.slash(6, 10, 10), K.slash(12, 16, -60, 70)}};
}

MoveArt TeleportMoves::skillThrow() {
    return {.poses = {{0, L::stance()}, {5, L::stock().crouch()}, {7, L::hopBack()}, {11, L::throwing()}, {18, L::throwing()},
                      {27, L::stance()}}};
}

MoveArt TeleportMoves::risingThrow() {
    return {.poses = {{0, L::stance()}, {12, L::stock().crouch()}, {23, L::hopBack()}, {30, L::throwing()}, {38, L::tuck()},
                      {45, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 2, .to = 22, .x = 0, .y = -60, .size = 50, .color = L::warpColor}}};
}

MoveArt TeleportMoves::intro() {
    return {.poses = {{0, L::stock().crouch()}, {20, L::rising()}, {40, L::win()}, {68, L::stance()}}, .marks = {warpRing(0, 18)}};
}

MoveArt TeleportMoves::getUp() { return {.poses = {{0, L::stock().crouch()}, {7, L::stance()}}, .marks = {warpRing(0, 6)}}; }

MoveArt TeleportMoves::rollUp() {
    return {.poses = {{0, L::stock().lying()}, {20, L::tuck()}, {40, L::stock().crouch()}, {58, L::stance()}}};
}

MoveArt TeleportMoves::win() { return {.poses = {{0, L::stance()}, {10, L::win()}}}; }

MoveArt TeleportMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {8, L::lose()}}}; }

}  // namespace teleportFighter
