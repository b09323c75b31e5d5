/*
 * Returns pose keys and marks for each move, counted from the move's first frame, while the frame
 * table uses absolute frames. The two meet by addition, so a shift in one needs the same shift in
 * the other.
 */
#include "BatLaterArt.h"

#include "BatCompanionLook.h"
#include "BatLook.h"

namespace batFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using L = BatLook;

// A `color` of 0 selects the default glow, so pure black cannot be asked for. For 超摔1 (first frame
// 631, hit 7, back 16) the strike pose falls on 638, its mark lasts to 642 and the stance returns
// at 647.
MoveArt BatLaterArt::strike(int hit, int back, const Pose& pose, Mark::Kind kind, uint32_t color) {
    const uint32_t c = color ? color : L::glowColor;
    return {.poses = {{0, L::windUp()}, {hit, pose}, {back, L::stance()}},
            .marks = {{.kind = kind, .from = hit, .to = hit + 4, .x = 60, .y = -70, .size = 70, .angle = -20, .color = c}}};
}

// The release is keyed three frames after `to`: 超招2 starts at 1383 with `to` 10, so it releases on
// 1396.
MoveArt BatLaterArt::gather(int to, const Pose& release, uint32_t color) {
    const uint32_t c = color ? color : BatCompanionLook::violet;
    return {.poses = {{0, L::gather()}, {to, L::gather()}, {to + 3, release}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 0, .to = to, .x = 0, .y = -70, .size = 80, .color = c}}};
}

// In 超招1, which starts at 500, the cut falls on 515, the landing label.
MoveArt BatLaterArt::leap() { return {.poses = {{0, L::crouch()}, {2, L::tuck()}, {7, L::dive()}, {15, L::cut()}, {20, L::stance()}}}; }

MoveArt BatLaterArt::hold(const Pose& pose) { return {.poses = {{0, pose}}}; }

MoveArt BatLaterArt::transformation() {
    Pose spread = L::gather();
    spread.wings = 1;
    spread.glow = 1;
    return {.poses = {{0, L::gather()}, {50, spread}, {109, spread}},
            .underMarks = {{.kind = Mark::Kind::Shadow, .from = 1, .to = 109, .x = 0, .y = 0, .size = 160, .color = L::duskColor},
                           {.kind = Mark::Kind::Aura, .from = 13, .to = 109, .x = 0, .y = -70, .size = 110,
                            .color = BatCompanionLook::violet}}};
}

// From 1714, frame 948 is 2662, where the first hit box opens, and 1008 is 2722, where the move
// ends.
MoveArt BatLaterArt::ultimate() {
    Pose spread = L::gather();
    spread.wings = 1;
    spread.glow = 1;
    return {.poses = {{0, L::gather()}, {90, spread}, {940, spread}, {948, L::thrust()}, {990, L::cut()}, {1008, L::stance()}},
            .marks = {{.kind = Mark::Kind::Slash, .from = 948, .to = 990, .x = 60, .y = -70, .size = 120, .angle = -30,
                       .color = L::bloodColor}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 0, .to = 948, .x = 0, .y = -70, .size = 120, .color = L::bloodColor}}};
}

MoveArt BatLaterArt::intro() { return {.poses = {{0, L::slump()}, {20, L::salute()}, {50, L::stance()}}}; }

MoveArt BatLaterArt::win() { return {.poses = {{0, L::stance()}, {10, L::salute()}}}; }

MoveArt BatLaterArt::lose() { return {.poses = {{0, L::hurt()}, {8, L::slump()}}}; }

}  // namespace batFighter
