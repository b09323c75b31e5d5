/*
 * Describes moves as plain data: each function returns a `MoveArt` of key poses, hit boxes and
 * marks, and keeps no state. Poses come from `IntangibleLook`, while the sets `S` and `K` supply
 * the repeated fan cuts, slashes and rings. Functions that take `from` and `to` build their keys
 * around the hit frames, so the picture moves along when the hit is retimed. `plus` extends a
 * finished move.
 */
#include "IntangibleArt.h"

#include "IntangibleLook.h"
#include "MarkSet.h"
#include "StrikeSet.h"

namespace intangibleFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using J = kit::Figure::Joint;
using L = IntangibleLook;

namespace {

// Cuts of the fan on its tip; veil slashes and warp rings.
const kit::StrikeSet S{{.tip = {70, 56}}};
const kit::MarkSet K{{.slash = {.x = 50, .y = -70, .size = 60, .color = L::veilColor}, .ring = {.y = -60, .size = 60, .color = L::warpColor}}};

}  // namespace

MoveArt IntangibleArt::stand() { return {.poses = {{0, L::stance()}}}; }

// The stride of frame 0 returns at frame 11, so a repeated walk joins without a jump.
MoveArt IntangibleArt::walk() { return {.poses = {{0, L::stride(true)}, {6, L::stride(false)}, {11, L::stride(true)}}}; }

MoveArt IntangibleArt::dash() {
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {6, L::dash()}, {9, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Shadow, .from = 1, .to = 6, .x = -30, .y = -60, .size = 60, .color = L::veilColor}}};
}

// The second ring starts on the frame after the first ends, so one of them covers every frame from
// 1 to 9.
MoveArt IntangibleArt::warp() {
    return {.poses = {{0, L::tuck()}, {5, L::spin()}, {9, L::tuck()}}, .marks = {K.ring(1, 5), K.ring(6, 9)}};
}

MoveArt IntangibleArt::held(Pose pose) { return {.poses = {{0, pose}}}; }

MoveArt IntangibleArt::landing() { return {.poses = {{0, L::crouch()}, {5, L::stance()}}}; }

MoveArt IntangibleArt::airAttack() {
    // Two forward cuts: the second catches the opponent the first has pushed away. Each
    // sweeps down from the fan to below the feet, so that from a jump it reaches a
    // standing opponent.
    const auto downCut = [](const char* id, int from, int to) {
        return kit::Strike{.id = id, .from = from, .to = to, .w = 80, .h = 150, .joint = J::WeaponTip, .dy = 55};
    };
    // The tuck at 8 draws the fan back between the two cuts, and each slash outlasts its hit box
    // by one frame.
    return {.poses = {{0, L::tuck()}, {2, L::fanCut()}, {8, L::tuck()}, {15, L::fanCut()}, {22, L::tuck()}},
            .strikes = {downCut("tk1atm", 2, 4), downCut("tk0atm", 15, 17)},
            .marks = {K.slash(2, 5, 20), K.slash(15, 18, -30)}};
}

MoveArt IntangibleArt::leap() {
    return {.poses = {{0, L::crouch()}, {4, L::tuck()}, {20, L::dive()}, {26, L::stance()}}};
}

// The cut pose is reached as the box opens and held two frames after it closes. With `from` 5 and
// `to` 7, pose and slash last until 9 and the stance is back at 15. `from` must be above 0 to keep
// the keys in rising order.
MoveArt IntangibleArt::cut(const std::string& box, int from, int to) {
    return {.poses = {{0, L::stance()}, {from, L::fanCut()}, {to + 2, L::fanCut()}, {to + 8, L::stance()}},
            .strikes = {S.tip(box, from, to)},
            .marks = {K.slash(from, to + 2, 30)}};
}

// Starts as a cut but goes into a tuck that lasts until the fixed key 20, so `to` must stay below
// 18 for the keys to rise.
MoveArt IntangibleArt::backLeap(const std::string& box, int from, int to) {
    return {.poses = {{0, L::stance()}, {from, L::fanCut()}, {to + 2, L::tuck()}, {20, L::tuck()}, {30, L::stance()}},
            .strikes = {S.tip(box, from, to)},
            .marks = {K.slash(from, to + 2, 60)}};
}

// Fixed keys frame the dive: `from` must come after 8 and `to` before 34. With 12 and 20, the dive
// is held over those frames, the crouch follows at 26 and the stance at 40.
MoveArt IntangibleArt::dive(const std::string& box, int from, int to) {
    return {.poses = {{0, L::crouch()}, {8, L::tuck()}, {from, L::dive()}, {to, L::dive()}, {to + 6, L::crouch()}, {40, L::stance()}},
            .strikes = {{.id = box, .from = from, .to = to, .w = 80, .h = 70, .joint = J::HandFront}},
            .marks = {K.ring(from, to, 70, L::warpColor)}};
}

// Pose and blast stay three frames after the box closes. With 10 and 12 they last until 15, and
// the stance returns at 22.
MoveArt IntangibleArt::thrust(const std::string& box, int from, int to, uint32_t color) {
    return {.poses = {{0, L::stance()}, {from, L::thrust()}, {to + 3, L::thrust()}, {to + 10, L::stance()}},
            .strikes = {{.id = box, .from = from, .to = to, .w = 90, .h = 70, .joint = J::HandFront, .dx = 20}},
            .marks = {{.kind = Mark::Kind::Blast, .from = from, .to = to + 3, .x = 80, .y = -70, .size = 40, .color = color}}};
}

// The figure turns from `spin` to `backCut` while the box is open, and the box rides on the fan's
// tip, so it travels with the turn.
MoveArt IntangibleArt::sweep(const std::string& box, int from, int to) {
    return {.poses = {{0, L::stance()}, {from, L::spin()}, {to, L::backCut()}, {to + 8, L::stance()}},
            .strikes = {S.tip(box, from, to, 110, 70)},
            .marks = {{.kind = Mark::Kind::Wind, .from = from, .to = to + 2, .x = 40, .y = -55, .size = 70, .color = L::veilColor}}};
}

// Both boxes hang on the hip, so they stay with the body whatever the fan does. Frame 22 lies free
// between them and separates the two hits.
MoveArt IntangibleArt::rushThrough() {
    // The stone sweep spins about the fighter as it rushes through the opponent; the final
    // cut swings back at the opponent it has passed.
    return {.poses = {{0, L::stance()}, {3, L::dash()}, {11, L::dash()}, {15, L::spin()}, {20, L::fanCut()}, {23, L::backCut()},
                      {27, L::backCut()}, {32, L::fanCut()}, {46, L::stance()}},
            .strikes = {{.id = "kkbsatm", .from = 15, .to = 21, .w = 160, .h = 100, .joint = J::Hip},
                        {.id = "k6atm", .from = 23, .to = 26, .w = 120, .h = 80, .joint = J::Hip, .dx = -60}},
            .marks = {{.kind = Mark::Kind::Wind, .from = 15, .to = 22, .x = 40, .y = -55, .size = 70, .color = L::veilColor},
                      {.kind = Mark::Kind::Slash, .from = 23, .to = 27, .x = -50, .y = -70, .size = 80, .angle = 200, .color = L::warpColor}}};
}

// The raised pose and the aura share frames 4 to `length - 6`: for a length of 40, 4 to 34. Below
// 10 the second key would come before the first.
MoveArt IntangibleArt::summon(int length, uint32_t color) {
    return {.poses = {{0, L::stance()}, {4, L::summon()}, {length - 6, L::summon()}, {length, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 4, .to = length - 6, .x = 0, .y = -65, .size = 55, .color = color}}};
}

// Ends in the tuck, with no key back to the stance, as the body is still in the air.
MoveArt IntangibleArt::rise() {
    return {.poses = {{0, L::crouch()}, {2, L::rise()}, {8, L::tuck()}}, .marks = {K.ring(0, 3), K.ring(6, 9, 0, L::veilColor)}};
}

// One pose serves the whole fall; the wind shows exactly on the frames of the hit box, which sits
// at the front foot.
MoveArt IntangibleArt::fall(const std::string& box, int from, int to) {
    return {.poses = {{0, L::dive()}},
            .strikes = {{.id = box, .from = from, .to = to, .w = 90, .h = 80, .joint = J::FootFront}},
            .marks = {{.kind = Mark::Kind::Wind, .from = from, .to = to, .x = 0, .y = -20, .size = 50, .angle = 90, .color = L::warpColor}}};
}

// Here `from` and `to` move the hit box alone; the poses and the crack keep their own frames,
// counted from the move's start.
MoveArt IntangibleArt::slam(const std::string& box, int from, int to) {
    return {.poses = {{0, L::crouch()}, {3, L::crouch()}, {10, L::stance()}},
            .strikes = {{.id = box, .from = from, .to = to, .w = 140, .h = 60, .joint = J::FootFront}},
            .marks = {{.kind = Mark::Kind::Crack, .from = 0, .to = 6, .x = 20, .y = 0, .size = 80, .color = L::warpColor}}};
}

// Works on its own copy of `art`. The mark's frames are overwritten from the strike, whatever the
// caller put there: a strike on 5 to 7 shows its mark on 5 to 8. They are read before the strike
// is moved into the list.
MoveArt IntangibleArt::plus(MoveArt art, kit::Strike strike, Mark mark) {
    mark.from = strike.from;
    mark.to = strike.to + 1;
    art.strikes.push_back(std::move(strike));
    art.marks.push_back(mark);
    return art;
}

// Carries no hit box. The aura gathers until frame 25, where the thrust and the dark blast take
// over.
MoveArt IntangibleArt::seize() {
    return {.poses = {{0, L::summon()}, {20, L::summon()}, {25, L::thrust()}, {30, L::thrust()}, {45, L::stance()}},
            .marks = {{.kind = Mark::Kind::Blast, .from = 25, .to = 30, .x = 60, .y = -60, .size = 70, .color = 0x202030}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 0, .to = 25, .x = 0, .y = -65, .size = 60, .color = L::veilColor}}};
}

}  // namespace intangibleFighter
