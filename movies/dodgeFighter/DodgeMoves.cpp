/*
 * Turns each move into plain data: a function returns a MoveArt that lists key poses from
 * DodgeLook by frame, with marks drawn over or under the figure and, for one throw, a catch box.
 * Nothing is kept between calls, so a move can be asked for at will and in any order. The lists
 * are tied together only by their frame numbers: a spark or glow mostly starts on the frame of the
 * pose it belongs to, so a key that moves must take its mark along. A pose given twice in a row is
 * held still between the two keys.
 */
#include "DodgeMoves.h"

#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Mark;
using kit::MoveArt;
using L = DodgeLook;

namespace {

// A spark of summoning at the fighter's hand.
Mark summonSpark(int from) {
    // Lasts until five frames after `from`, so 14 gives 14 to 19. The place is fixed at 45 across
    // and 70 up and does not follow the pose, so a changed summon or slam pose can leave it off
    // the hand.
    return {.kind = Mark::Kind::Blast, .from = from, .to = from + 5, .x = 45, .y = -70, .size = 24, .color = L::glowColor};
}

// The glow sits at body height, 70 above the origin; the hover, the power-up and the supers differ
// only in span, size and colour.
Mark aura(int from, int to, double size, uint32_t color) {
    return {.kind = Mark::Kind::Aura, .from = from, .to = to, .x = 0, .y = -70, .size = size, .color = color};
}

}  // namespace

MoveArt DodgeMoves::stand() { return {.poses = {{0, L::stand()}, {8, L::stand()}}}; }

MoveArt DodgeMoves::hover() {
    return {.poses = {{0, L::hover()}, {7, L::hover()}}, .underMarks = {aura(0, 7, 36, L::glowColor)}};
}

// Ends on the stride it starts with, so that a repeat joins up without a jump.
MoveArt DodgeMoves::walk() { return {.poses = {{0, L::stride(true)}, {5, L::stride(false)}, {10, L::stride(true)}}}; }

MoveArt DodgeMoves::fly() { return {.poses = {{0, L::fly()}, {15, L::fly()}}}; }

// The ring lasts exactly as long as the held dash, 0 to 6; the eight frames after it lead back to
// the stance.
MoveArt DodgeMoves::dash() {
    return {.poses = {{0, L::dash()}, {6, L::dash()}, {14, L::stand()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 0, .to = 6, .x = -20, .y = 0, .size = 60, .color = L::glowColor}}};
}

MoveArt DodgeMoves::dodge() {
    return {.poses = {{0, L::sway()}, {6, L::sway()}, {12, L::stand()}},
            .marks = {{.kind = Mark::Kind::Blast, .from = 0, .to = 6, .x = 10, .y = -60, .size = 30, .color = L::boneColor}}};
}

MoveArt DodgeMoves::hurt() { return {.poses = {{0, L::hurt()}, {3, L::stand()}}}; }

MoveArt DodgeMoves::giveUp() { return {.poses = {{0, L::jump()}, {25, L::stand()}}}; }

MoveArt DodgeMoves::risingBone() { return {.poses = {{0, L::crouch()}, {5, L::raise()}, {8, L::stand()}}}; }

MoveArt DodgeMoves::nearClip() { return {.poses = {{0, L::summon()}, {2, L::summon()}}, .marks = {summonSpark(1)}}; }

MoveArt DodgeMoves::boneRush() { return {.poses = {{0, L::crouch()}, {10, L::dash()}, {14, L::stand()}}}; }

// The spark goes with the slam at 7 here, not with the summon, because the slam is what calls the
// bones up.
MoveArt DodgeMoves::bonesAtOpponent() {
    return {.poses = {{0, L::summon()}, {7, L::slam()}, {23, L::stand()}}, .marks = {summonSpark(7)}};
}

MoveArt DodgeMoves::placedClip() {
    return {.poses = {{0, L::raise()}, {14, L::summon()}, {27, L::stand()}}, .marks = {summonSpark(14)}};
}

MoveArt DodgeMoves::nearClipRush() {
    return {.poses = {{0, L::crouch()}, {22, L::dash()}, {24, L::summon()}, {39, L::stand()}}, .marks = {summonSpark(24)}};
}

MoveArt DodgeMoves::downwardFling() { return {.poses = {{0, L::grab()}, {15, L::fling(false)}, {22, L::stand()}}}; }

// The box is out from 5 to 13, and the second grab key at 13 keeps the hands still for just that
// long. Changing one without the other would let the catch box part from the hands.
MoveArt DodgeMoves::upwardFling() {
    // The catch `sh2` in the grab's hands.
    return {.poses = {{0, L::grab()}, {13, L::grab()}, {23, L::fling(true)}, {30, L::stand()}},
            .strikes = {{.id = "sh2atm", .from = 5, .to = 13, .w = 50, .h = 70}}};
}

MoveArt DodgeMoves::freePlacedClip() {
    return {.poses = {{0, L::raise()}, {21, L::summon()}, {32, L::stand()}}, .marks = {summonSpark(21)}};
}

MoveArt DodgeMoves::flingBarrage() {
    // The flings fall at 17 + 5 * i: i = 0 is an upward one at 17, i = 9 a downward one at 62,
    // which leaves nine frames to the stance at 71. They are appended behind the 71 key, so list
    // order is not frame order.
    MoveArt art{.poses = {{0, L::raise()}, {71, L::stand()}}};
    // Ten flings, five frames apart, alternately down and up.
    for (int i = 0; i < 10; ++i) art.poses.emplace_back(17 + 5 * i, L::fling(i % 2 == 0));
    return art;
}

MoveArt DodgeMoves::bigBoneSuper() {
    return {.poses = {{0, L::bow()}, {11, L::raise()}, {16, L::fling(false)}, {26, L::slam()}, {56, L::raise()}, {77, L::summon()},
                      {100, L::raise()}, {131, L::slam()}, {154, L::stand()}, {197, L::stand()}},
            .underMarks = {aura(0, 15, 44, 0x9A7CFF)}};
}

// The bow leads up to frame 19, where the ring, the glow and the hover all begin; the glow then
// lasts to 110 with the held hover.
MoveArt DodgeMoves::powerUp() {
    return {.poses = {{0, L::bow()}, {19, L::hover()}, {110, L::hover()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 19, .to = 27, .x = 0, .y = 0, .size = 90, .color = L::boneColor}},
            .underMarks = {aura(19, 110, 44, L::glowColor)}};
}

MoveArt DodgeMoves::ultimateCall() {
    // The ultimate's glow starts here and runs on through its cut-in.
    return {.poses = {{0, L::raise()}}, .underMarks = {aura(0, 26, 50, 0x4FA8FF)}};
}

MoveArt DodgeMoves::ultimate() { return {.poses = {{8, L::raise()}, {26, L::summon()}, {116, L::summon()}, {128, L::stand()}}}; }

MoveArt DodgeMoves::guard() { return {.poses = {{0, L::guard()}}}; }

MoveArt DodgeMoves::guardEnd() { return {.poses = {{3, L::stand()}}}; }

MoveArt DodgeMoves::jumpStart() { return {.poses = {{0, L::crouch()}}}; }

MoveArt DodgeMoves::jump() { return {.poses = {{0, L::jump()}}}; }

MoveArt DodgeMoves::fall() { return {.poses = {{1, L::jump()}}}; }

// Ends still in the hurt pose, unlike `hurt`, which is back in the stance by frame 3.
MoveArt DodgeMoves::beHit() { return {.poses = {{0, L::hurt()}, {18, L::hurt()}}}; }

MoveArt DodgeMoves::knockFlight() { return {.poses = {{0, L::hurt()}}}; }

MoveArt DodgeMoves::knockFall() { return {.poses = {{19, L::hurt()}}}; }

MoveArt DodgeMoves::knockBounce() { return {.poses = {{0, L::lying()}}}; }

MoveArt DodgeMoves::knockLie() { return {.poses = {{19, L::lying()}}}; }

MoveArt DodgeMoves::landing() { return {.poses = {{0, L::crouch()}, {10, L::stand()}}}; }

MoveArt DodgeMoves::getUp() { return {.poses = {{0, L::lying()}, {19, L::crouch()}, {30, L::stand()}}}; }

MoveArt DodgeMoves::knockRise() { return {.poses = {{0, L::crouch()}, {10, L::stand()}}}; }

MoveArt DodgeMoves::intro() { return {.poses = {{0, L::bow()}, {26, L::raise()}, {61, L::stand()}}}; }

MoveArt DodgeMoves::win() { return {.poses = {{0, L::bow()}, {24, L::raise()}, {85, L::raise()}}}; }

MoveArt DodgeMoves::lose() { return {.poses = {{0, L::slump()}, {26, L::slump()}}}; }

}  // namespace dodgeFighter
