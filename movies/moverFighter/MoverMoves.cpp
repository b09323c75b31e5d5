/*
 * Turns the look's key poses into timed art, where each entry pairs a frame with a pose. The
 * engine's labels get fixed tables, while the fighter's own moves go through gesture(), which
 * works out its key frames from the move's length and takes the strikes and marks along.
 */
#include "MoverMoves.h"

#include <algorithm>

#include "MoverLook.h"

namespace moverFighter {

using kit::MoveArt;
using L = MoverLook;

MoveArt MoverMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// The first stride comes back at 11, so the cycle closes on the pose it opened with.
MoveArt MoverMoves::walk() { return {.poses = {{0, L::stride(true)}, {5, L::stride(false)}, {11, L::stride(true)}}}; }

MoveArt MoverMoves::dash() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {10, L::dash()}, {15, L::stance()}},
            .marks = {{.kind = kit::Mark::Kind::Shadow, .from = 2, .to = 10, .x = -50, .y = -60, .size = 60, .color = L::pullColor}}};
}

MoveArt MoverMoves::guard() { return {.poses = {{0, L::stock().guard()}}}; }

MoveArt MoverMoves::crouch() { return {.poses = {{0, L::stock().crouch()}}}; }

MoveArt MoverMoves::air() { return {.poses = {{0, L::tuck()}}}; }

MoveArt MoverMoves::hurt() { return {.poses = {{0, L::stock().hurt()}}}; }

MoveArt MoverMoves::lying() { return {.poses = {{0, L::stock().lying()}}}; }

MoveArt MoverMoves::getUp() { return {.poses = {{0, L::stock().lying()}, {10, L::stock().crouch()}, {20, L::stance()}}}; }

MoveArt MoverMoves::intro() { return {.poses = {{0, L::slam()}, {15, L::raise()}, {30, L::stance()}}}; }

MoveArt MoverMoves::win() { return {.poses = {{0, L::stance()}, {12, L::raise()}}}; }

MoveArt MoverMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {8, L::slump()}}}; }

MoveArt MoverMoves::gesture(int length, const kit::Pose& key, std::vector<kit::Strike> strikes, std::vector<kit::Mark> marks) {
    // The floor of 4 keeps the hold after the key pose at 3: length 24 holds until 18, while
    // length 5 would give -1 and gets 4.
    const int hold = std::max(4, length - 6);
    // The last key always falls after the hold: length 24 returns at 23, and length 5 gives max(5,
    // 4) = 5, so the frames keep rising as 0, 3, 4, 5.
    return {.poses = {{0, L::stance()}, {3, key}, {hold, key}, {std::max(hold + 1, length - 1), L::stance()}},
            .strikes = std::move(strikes),
            .marks = std::move(marks)};
}

const kit::StrikeSet MoverMoves::box{{.hand = {70, 70}, .foot = {70, 60}}};

}  // namespace moverFighter
