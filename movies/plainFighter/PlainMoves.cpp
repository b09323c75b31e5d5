/*
 * Supplies the drawn side of every move: key poses from PlainLook, hit boxes from S and sparks
 * from K, all timed in offsets from the move's first frame. PlainClip adds that first frame, so
 * these numbers must agree with its absolute script frames. A pose repeated at a later offset
 * marks how long it is held, and the last key usually falls on the frame where the script goes
 * idle. Blows that the pose cannot place are missing here and are set as fixed boxes in PlainClip.
 */
#include "PlainMoves.h"

#include <iterator>

#include "MarkSet.h"
#include "PlainLook.h"
#include "StrikeSet.h"

namespace plainFighter {

using kit::Mark;
using kit::MoveArt;
using J = kit::Figure::Joint;
using L = PlainLook;

namespace {

// Punches and palms on the front hand, kicks on the front foot; fire bursts and auras, wind
// slashes.
const kit::StrikeSet S{{.hand = {56, 44}, .foot = {60, 50}, .knee = {56, 56}}};
// A strike moved `ahead` px along the facing: the blows that follow a chain's pushing hits
// (the uppercut after the kick, the rising palm and the palm flurry after the cross) and the
// ultimate's flurry reach the opponent those hits pushed back.
kit::Strike reaching(kit::Strike s, double ahead) {
    // The strike came by value, so only this copy moves. Adding keeps any shift it already had.
    s.dx += ahead;
    return s;
}
// Defaults for the sparks: bursts and auras take the fire colour, slashes the wind colour, unless
// a call passes its own.
const kit::MarkSet K{{.color = L::fireColor,
                      .slash = {.x = 45, .y = -60, .size = 50, .color = L::windColor},
                      .aura = {.y = -65, .size = 48}}};

}  // namespace

MoveArt PlainMoves::stand() { return {.poses = {{0, L::stance()}}}; }

// The key at 11 repeats the first pose because frame 25, which it falls on, loops back to the
// start.
MoveArt PlainMoves::walk() { return {.poses = {{0, L::stride(true)}, {5, L::stride(false)}, {11, L::stride(true)}}}; }

MoveArt PlainMoves::dash() {
    // The ring lasts exactly as long as the held dash pose, offsets 1 to 8.
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {8, L::dash()}, {15, L::stance()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 1, .to = 8, .x = -25, .y = 0, .size = 60, .color = L::windColor}}};
}

MoveArt PlainMoves::guard() { return {.poses = {{0, L::guard()}}}; }

MoveArt PlainMoves::guardEnd() { return {.poses = {{0, L::guard()}, {2, L::stance()}}}; }

MoveArt PlainMoves::jumpStart() { return {.poses = {{0, L::crouch()}}}; }

MoveArt PlainMoves::jump() { return {.poses = {{0, L::tuck()}}}; }

MoveArt PlainMoves::jumpPeak() { return {.poses = {{0, L::tuck()}}}; }

MoveArt PlainMoves::fall() { return {.poses = {{0, L::stride(true)}}}; }

// The crouch is held to offset 10, just before the 起身 label at 11, so a fighter entering there
// rises from the same pose.
MoveArt PlainMoves::landing() { return {.poses = {{0, L::crouch()}, {10, L::crouch()}, {21, L::stance()}}}; }

MoveArt PlainMoves::airKick() {
    return {.poses = {{0, L::tuck()}, {7, L::diveKick()}, {14, L::diveKick()}, {25, L::tuck()}},
            .strikes = {S.foot("tkatm", 9, 12)},
            .marks = {K.slash(8, 13, 40)}};
}

// Up to offset 15 this is the first kick; the dash at 16 is seen only if that kick landed, since
// the script leaves for the miss at 15 otherwise.
MoveArt PlainMoves::airRush() {
    return {.poses = {{0, L::tuck()}, {4, L::diveKick()}, {15, L::diveKick()}, {16, L::dash()}, {22, L::spinKick()},
                      {33, L::tuck()}},
            .strikes = {reaching(S.foot("tk1atm", 6, 9, 100, 60), 30), S.foot("tk2atm", 17, 20)},
            .marks = {K.slash(17, 22, 0, 60)}};
}

MoveArt PlainMoves::airMiss() { return {.poses = {{0, L::diveKick()}, {5, L::tuck()}}}; }

// The burst starts at 17, the last offset of the blow, low down at y -10 where the stomp ends.
MoveArt PlainMoves::airStomp() {
    return {.poses = {{0, L::tuck()}, {8, L::knee()}, {14, L::diveKick()}, {27, L::crouch()}},
            .strikes = {S.foot("tk3atm", 14, 17)},
            .marks = {K.burst(17, 30, -10, 40)}};
}

// Two blows from two joints: the knee at 10 to 13 on the way up, then the foot at 19 to 22. Both
// boxes are enlarged and moved ahead, by 30 and 40.
MoveArt PlainMoves::airKnee() {
    return {.poses = {{0, L::crouch()}, {9, L::knee()}, {16, L::knee()}, {18, L::tuck()}, {40, L::diveKick()}, {55, L::crouch()}},
            .strikes = {reaching(S.knee("tzatm", 10, 13, 100, 70), 30), reaching(S.foot("tz1atm", 19, 22, 110, 70), 40)},
            .marks = {K.slash(9, 15, -70)}};
}

MoveArt PlainMoves::jab() {
    return {.poses = {{0, L::stance()}, {3, L::jab()}, {7, L::jab()}, {15, L::stance()}},
            .strikes = {S.fist("k1atm", 3, 6)},
            .marks = {K.burst(4, 70, -75, 18, L::windColor)}};
}

MoveArt PlainMoves::cross() {
    // Written out in full because S puts punches on the front hand, while this one comes from the
    // back hand. The size, 56 by 44, is the same as S gives a hand.
    return {.poses = {{0, L::stance()}, {7, L::cross()}, {11, L::cross()}, {22, L::stance()}},
            .strikes = {{.id = "k2atm", .from = 7, .to = 10, .w = 56, .h = 44, .joint = J::HandBack}},
            .marks = {K.burst(8, 72, -72, 22, L::windColor)}};
}

MoveArt PlainMoves::getUp() { return {.poses = {{0, L::crouch()}, {2, L::stance()}}}; }

MoveArt PlainMoves::kick() {
    return {.poses = {{0, L::stance()}, {4, L::kick()}, {10, L::kick()}, {28, L::stance()}},
            .strikes = {S.foot("k3atm", 4, 7, 70, 50)},
            .marks = {K.slash(3, 9, -20, 60)}};
}

// The box is moved 30 ahead, as the kick before it in the chain has pushed the opponent away.
MoveArt PlainMoves::uppercut() {
    return {.poses = {{0, L::crouch()}, {5, L::uppercut()}, {12, L::uppercut()}, {23, L::stance()}},
            .strikes = {reaching(S.fist("k4atm", 5, 8, 50, 70), 30)},
            .marks = {K.slash(5, 10, -90, 55)}};
}

// The aura covers the charge from 10 to 40, ending as the palm goes out; the blow starts one
// offset later.
MoveArt PlainMoves::palmStrike() {
    return {.poses = {{0, L::stance()}, {10, L::gather()}, {40, L::palm()}, {77, L::palm()}, {99, L::stance()}},
            .strikes = {S.fist("kj1atm", 41, 44, 70, 60)},
            .marks = {K.burst(41, 75, -70, 40)},
            .underMarks = {K.aura(10, 40)}};
}

// Each blow starts one offset after its pose key: 23 and 24, 35 and 36, 47 and 48 for the jab, jab
// and palm. The crosses at 29 and 41 carry no box.
MoveArt PlainMoves::palmFlurry() {
    return {.poses = {{0, L::stance()}, {23, L::jab()}, {29, L::cross()}, {35, L::jab()}, {41, L::cross()}, {47, L::palm()},
                      {63, L::stance()}},
            .strikes = {reaching(S.fist("kj13atm", 24, 26, 90, 44), 40), reaching({.id = "kj14atm", .from = 36, .to = 38, .w = 90, .h = 44}, 40),
                        reaching(S.fist("kj15atm", 48, 50, 110, 60), 40)},
            .marks = {K.burst(24, 70, -74, 20, L::windColor), K.burst(36, 70, -74, 20, L::windColor), K.burst(48, 74, -70, 30)}};
}

// No strikes on purpose of the script, which only closes the distance; the ring marks the start of
// the dash at 28.
MoveArt PlainMoves::feint() {
    return {.poses = {{0, L::stance()}, {23, L::gather()}, {28, L::dash()}, {40, L::dash()}, {48, L::stance()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 28, .to = 34, .x = -20, .y = 0, .size = 70, .color = L::windColor}}};
}

MoveArt PlainMoves::backSpin() {
    // The spin kick's box is set in PlainClip on offsets 17 to 19, so moving the key at 17 means
    // moving that box too.
    return {.poses = {{0, L::stance()}, {5, L::dash()}, {14, L::crouch()}, {17, L::spinKick()}, {22, L::spinKick()}, {40, L::stance()}},
            .marks = {K.slash(16, 21, 180, 65), K.burst(18, 80, -80, 36)}};
}

MoveArt PlainMoves::surge() {
    return {.poses = {{0, L::stance()}, {11, L::gather()}, {22, L::dash()}, {32, L::palm()}, {37, L::palm()}, {54, L::stance()}},
            .strikes = {S.fist("zh1atm", 32, 35, 72, 60)},
            .marks = {K.burst(32, 80, -70, 44)},
            .underMarks = {K.aura(11, 22)}};
}

// A tall box, 150 by 90, set 70 ahead, the farthest shift in this file, because it follows blows
// that push the opponent back.
MoveArt PlainMoves::risingPalm() {
    return {.poses = {{0, L::crouch()}, {11, L::gather()}, {15, L::uppercut()}, {24, L::uppercut()}, {34, L::crouch()}},
            .strikes = {reaching(S.fist("zh12atm", 15, 18, 150, 90), 70)},
            .marks = {K.slash(15, 20, -90, 60), K.burst(17, 20, -140, 30, 0x0066FF)}};
}

MoveArt PlainMoves::heavyPalm() {
    return {.poses = {{0, L::gather()}, {7, L::palm()}, {12, L::palm()}, {22, L::stance()}},
            .strikes = {S.fist("zh2atm", 8, 11, 80, 70)},
            .marks = {K.burst(8, 82, -70, 50)}};
}

MoveArt PlainMoves::snapKick() {
    return {.poses = {{0, L::stance()}, {5, L::kick()}, {10, L::kick()}, {21, L::stance()}},
            .strikes = {S.foot("zh3atm", 6, 9, 70, 56)},
            .marks = {K.slash(5, 10, -30, 60)}};
}

// The gather pose is held from 6 to 40 while the super effect runs. Only the palm has its box
// here; the uppercut at 50 has its own in PlainClip.
MoveArt PlainMoves::super() {
    return {.poses = {{0, L::stance()}, {6, L::gather()}, {40, L::gather()}, {41, L::palm()}, {48, L::palm()}, {50, L::uppercut()},
                      {55, L::uppercut()}, {65, L::stance()}},
            .strikes = {S.fist("bs1atm", 41, 44, 80, 70)},
            .marks = {K.burst(41, 80, -70, 50), K.slash(50, 56, -90, 70)},
            .underMarks = {K.aura(6, 39)}};
}

// The red burst at 58 falls on frame 856, together with the script's red shine.
MoveArt PlainMoves::airSuper() {
    return {.poses = {{0, L::tuck()}, {19, L::gather()}, {51, L::gather()}, {54, L::dash()}, {55, L::palm()}, {63, L::palm()},
                      {82, L::tuck()}},
            .strikes = {S.fist("kbsatm", 54, 57, 90, 70)},
            .marks = {K.burst(55, 85, -70, 60), K.burst(58, 85, -70, 40, 0xFF0000)},
            .underMarks = {K.aura(19, 51)}};
}

// The crack lies at y 0, on the ground, and starts at 81 with the burst and the script's shine on
// 962, the middle offset of the blow.
MoveArt PlainMoves::upSuper() {
    return {.poses = {{0, L::stance()}, {36, L::gather()}, {70, L::gather()}, {72, L::tuck()}, {78, L::diveKick()},
                      {85, L::crouch()}, {102, L::stance()}},
            .strikes = {S.foot("sbsatm", 80, 82, 80, 70)},
            .marks = {{.kind = Mark::Kind::Crack, .from = 81, .to = 92, .x = 20, .y = 0, .size = 80, .color = 0x6A5A50},
                      K.burst(81, 30, -20, 60)},
            .underMarks = {K.aura(36, 70)}};
}

MoveArt PlainMoves::ultimate() {
    // Built as a variable, not returned at once, because the flurry's keys are added below. They
    // must go on after 113 to keep the keys in rising order.
    MoveArt art{.poses = {{0, L::stance()}, {54, L::gather()}, {111, L::gather()}, {113, L::palm()}},
                .strikes = {reaching(S.fist("cbs1atm", 113, 116, 170, 80), 40), reaching(S.fist("cbs2atm", 126, 129, 170, 80), 40)},
                .marks = {K.burst(179, 90, -70, 80, 0xFF0000)},
                .underMarks = {K.aura(54, 111, 0x0066FF)}};
    // The flurry behind the flashes: a blow on every flash, then the last palm.
    const int flashes[] = {119, 126, 132, 138, 145, 154, 165};
    // Only the flash at 126 has its own strike, cbs2atm; for the other flashes the loop adds pose
    // and burst but no box.
    for (size_t i = 0; i < std::size(flashes); ++i) {
        // The pose comes three offsets before its flash, so the first cross is at 116 and the last
        // at 162. Even turns give the cross, odd ones the jab, and seven flashes begin and end on
        // the cross.
        art.poses.emplace_back(flashes[i] - 3, i % 2 ? L::jab() : L::cross());
        art.marks.push_back(K.burst(flashes[i], 80, -75, 34, L::windColor));
    }
    // The charge at 176 and palm at 179 close the flurry. The fixed box cbsatm covers 178 to 180,
    // so it strikes around the palm key.
    art.poses.emplace_back(176, L::gather());
    art.poses.emplace_back(179, L::palm());
    art.poses.emplace_back(202, L::stance());
    return art;
}

MoveArt PlainMoves::beHit() { return {.poses = {{0, L::hurt()}, {12, L::hurt()}}}; }

MoveArt PlainMoves::knockFlight() { return {.poses = {{0, L::hurt()}}}; }

// The body reaches the lying pose at 14, the move's last frame, and the bounce and lie moves begin
// from that same pose.
MoveArt PlainMoves::knockFall() { return {.poses = {{0, L::hurt()}, {14, L::lying()}}}; }

MoveArt PlainMoves::knockBounce() { return {.poses = {{0, L::lying()}}}; }

MoveArt PlainMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }

// The aura, 28 to 40, accompanies the raised fist and ends as the stance returns, well before the
// move's last frame at offset 49.
MoveArt PlainMoves::intro() {
    return {.poses = {{0, L::bow()}, {20, L::bow()}, {30, L::raise()}, {40, L::stance()}}, .underMarks = {K.aura(28, 40)}};
}

// Only the catch is struck from the pose; the throw's own blow, sh22atm, is a fixed box at offsets
// 12 to 15, around the heave at 13.
MoveArt PlainMoves::backThrow() {
    return {.poses = {{0, L::stance()}, {2, L::grab()}, {8, L::grab()}, {13, L::heave()}, {24, L::stance()}},
            .strikes = {S.fist("sh2atm", 2, 4, 60, 90)}};
}

// Catch and throw are separate attack ids: sh1atm at 2 to 4, then sh12atm from 20, the offset of
// the heave.
MoveArt PlainMoves::throwOver() {
    return {.poses = {{0, L::stance()}, {2, L::grab()}, {14, L::grab()}, {20, L::heave()}, {30, L::crouch()}, {70, L::stance()}},
            .strikes = {S.fist("sh1atm", 2, 4, 60, 90), S.fist("sh12atm", 20, 23, 80, 90)},
            .marks = {K.burst(24, 60, -10, 50)}};
}

// The raise is held to offset 40, frame 1431, where the clip stops, so it is the picture that
// stays.
MoveArt PlainMoves::win() { return {.poses = {{0, L::stance()}, {10, L::bow()}, {25, L::raise()}, {40, L::raise()}}}; }

MoveArt PlainMoves::lose() { return {.poses = {{0, L::hurt()}, {8, L::slump()}, {27, L::slump()}}}; }

}  // namespace plainFighter
