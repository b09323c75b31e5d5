#include "PlainMoves.h"

#include <iterator>

#include "PlainLook.h"

namespace plainFighter {

using kit::Mark;
using kit::MoveArt;
using J = kit::Figure::Joint;
using L = PlainLook;

namespace {

// A punch or palm: the box on the front hand; a kick on the front foot.
kit::Strike fist(const char* id, int from, int to, double w = 56, double h = 44) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h};
}
kit::Strike foot(const char* id, int from, int to, double w = 60, double h = 50) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::FootFront};
}
kit::Strike knee(const char* id, int from, int to) {
    return {.id = id, .from = from, .to = to, .w = 56, .h = 56, .joint = J::KneeFront};
}

Mark spark(int from, double x, double y, double size, uint32_t color = L::fireColor) {
    return {.kind = Mark::Kind::Blast, .from = from, .to = from + 5, .x = x, .y = y, .size = size, .color = color};
}
Mark sweep(int from, int to, double angle, double size = 50) {
    return {.kind = Mark::Kind::Slash, .from = from, .to = to, .x = 45, .y = -60, .size = size, .angle = angle,
            .color = L::windColor};
}
Mark aura(int from, int to, uint32_t color = L::fireColor) {
    return {.kind = Mark::Kind::Aura, .from = from, .to = to, .x = 0, .y = -65, .size = 48, .color = color};
}

}  // namespace

MoveArt PlainMoves::stand() { return {.poses = {{0, L::stance()}}}; }

MoveArt PlainMoves::walk() { return {.poses = {{0, L::stride(true)}, {5, L::stride(false)}, {11, L::stride(true)}}}; }

MoveArt PlainMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {8, L::dash()}, {15, L::stance()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 1, .to = 8, .x = -25, .y = 0, .size = 60, .color = L::windColor}}};
}

MoveArt PlainMoves::guard() { return {.poses = {{0, L::guard()}}}; }

MoveArt PlainMoves::guardEnd() { return {.poses = {{0, L::guard()}, {2, L::stance()}}}; }

MoveArt PlainMoves::jumpStart() { return {.poses = {{0, L::crouch()}}}; }

MoveArt PlainMoves::jump() { return {.poses = {{0, L::tuck()}}}; }

MoveArt PlainMoves::jumpPeak() { return {.poses = {{0, L::tuck()}}}; }

MoveArt PlainMoves::fall() { return {.poses = {{0, L::stride(true)}}}; }

MoveArt PlainMoves::landing() { return {.poses = {{0, L::crouch()}, {10, L::crouch()}, {21, L::stance()}}}; }

MoveArt PlainMoves::airKick() {
    return {.poses = {{0, L::tuck()}, {7, L::diveKick()}, {14, L::diveKick()}, {25, L::tuck()}},
            .strikes = {foot("tkatm", 9, 13)},
            .marks = {sweep(8, 13, 40)}};
}

MoveArt PlainMoves::airRush() {
    return {.poses = {{0, L::tuck()}, {4, L::diveKick()}, {15, L::diveKick()}, {16, L::dash()}, {22, L::spinKick()},
                      {33, L::tuck()}},
            .strikes = {foot("tk1atm", 6, 12), foot("tk2atm", 17, 21)},
            .marks = {sweep(17, 22, 0, 60)}};
}

MoveArt PlainMoves::airMiss() { return {.poses = {{0, L::diveKick()}, {5, L::tuck()}}}; }

MoveArt PlainMoves::airStomp() {
    return {.poses = {{0, L::tuck()}, {8, L::knee()}, {14, L::diveKick()}, {27, L::crouch()}},
            .strikes = {foot("tk3atm", 14, 17)},
            .marks = {spark(17, 30, -10, 40)}};
}

MoveArt PlainMoves::airKnee() {
    return {.poses = {{0, L::crouch()}, {9, L::knee()}, {16, L::knee()}, {18, L::tuck()}, {40, L::diveKick()}, {55, L::crouch()}},
            .strikes = {knee("tzatm", 10, 14), foot("tz1atm", 19, 30)},
            .marks = {sweep(9, 15, -70)}};
}

MoveArt PlainMoves::jab() {
    return {.poses = {{0, L::stance()}, {3, L::jab()}, {7, L::jab()}, {15, L::stance()}},
            .strikes = {fist("k1atm", 3, 6)},
            .marks = {spark(4, 70, -75, 18, L::windColor)}};
}

MoveArt PlainMoves::cross() {
    return {.poses = {{0, L::stance()}, {7, L::cross()}, {11, L::cross()}, {22, L::stance()}},
            .strikes = {{.id = "k2atm", .from = 7, .to = 10, .w = 56, .h = 44, .joint = J::HandBack}},
            .marks = {spark(8, 72, -72, 22, L::windColor)}};
}

MoveArt PlainMoves::getUp() { return {.poses = {{0, L::crouch()}, {2, L::stance()}}}; }

MoveArt PlainMoves::kick() {
    return {.poses = {{0, L::stance()}, {4, L::kick()}, {10, L::kick()}, {28, L::stance()}},
            .strikes = {foot("k3atm", 4, 9, 70, 50)},
            .marks = {sweep(3, 9, -20, 60)}};
}

MoveArt PlainMoves::uppercut() {
    return {.poses = {{0, L::crouch()}, {5, L::uppercut()}, {12, L::uppercut()}, {23, L::stance()}},
            .strikes = {fist("k4atm", 5, 9, 50, 70)},
            .marks = {sweep(5, 10, -90, 55)}};
}

MoveArt PlainMoves::palmStrike() {
    return {.poses = {{0, L::stance()}, {10, L::gather()}, {40, L::palm()}, {77, L::palm()}, {99, L::stance()}},
            .strikes = {fist("kj1atm", 41, 46, 70, 60)},
            .marks = {spark(41, 75, -70, 40)},
            .underMarks = {aura(10, 40)}};
}

MoveArt PlainMoves::palmFlurry() {
    return {.poses = {{0, L::stance()}, {23, L::jab()}, {29, L::cross()}, {35, L::jab()}, {41, L::cross()}, {47, L::palm()},
                      {63, L::stance()}},
            .strikes = {fist("kj13atm", 24, 26), {.id = "kj14atm", .from = 36, .to = 38, .w = 56, .h = 44},
                        fist("kj15atm", 48, 50, 66, 54)},
            .marks = {spark(24, 70, -74, 20, L::windColor), spark(36, 70, -74, 20, L::windColor), spark(48, 74, -70, 30)}};
}

MoveArt PlainMoves::feint() {
    return {.poses = {{0, L::stance()}, {23, L::gather()}, {28, L::dash()}, {40, L::dash()}, {48, L::stance()}},
            .marks = {{.kind = Mark::Kind::Ring, .from = 28, .to = 34, .x = -20, .y = 0, .size = 70, .color = L::windColor}}};
}

MoveArt PlainMoves::backSpin() {
    return {.poses = {{0, L::stance()}, {5, L::dash()}, {14, L::crouch()}, {17, L::spinKick()}, {22, L::spinKick()}, {40, L::stance()}},
            .strikes = {foot("kj2atm", 17, 19, 80, 60)},
            .marks = {sweep(16, 21, 180, 65), spark(18, 80, -80, 36)}};
}

MoveArt PlainMoves::surge() {
    return {.poses = {{0, L::stance()}, {11, L::gather()}, {22, L::dash()}, {32, L::palm()}, {37, L::palm()}, {54, L::stance()}},
            .strikes = {fist("zh1atm", 32, 35, 72, 60)},
            .marks = {spark(32, 80, -70, 44)},
            .underMarks = {aura(11, 22)}};
}

MoveArt PlainMoves::risingPalm() {
    return {.poses = {{0, L::crouch()}, {11, L::gather()}, {15, L::uppercut()}, {24, L::uppercut()}, {34, L::crouch()}},
            .strikes = {fist("zh12atm", 15, 19, 56, 80)},
            .marks = {sweep(15, 20, -90, 60), spark(17, 20, -140, 30, 0x0066FF)}};
}

MoveArt PlainMoves::heavyPalm() {
    return {.poses = {{0, L::gather()}, {7, L::palm()}, {12, L::palm()}, {22, L::stance()}},
            .strikes = {fist("zh2atm", 8, 11, 80, 70)},
            .marks = {spark(8, 82, -70, 50)}};
}

MoveArt PlainMoves::snapKick() {
    return {.poses = {{0, L::stance()}, {5, L::kick()}, {10, L::kick()}, {21, L::stance()}},
            .strikes = {foot("zh3atm", 6, 9, 70, 56)},
            .marks = {sweep(5, 10, -30, 60)}};
}

MoveArt PlainMoves::super() {
    return {.poses = {{0, L::stance()}, {6, L::gather()}, {40, L::gather()}, {41, L::palm()}, {48, L::palm()}, {50, L::uppercut()},
                      {55, L::uppercut()}, {65, L::stance()}},
            .strikes = {fist("bs1atm", 41, 45, 80, 70), fist("bsatm", 50, 53, 60, 90)},
            .marks = {spark(41, 80, -70, 50), sweep(50, 56, -90, 70)},
            .underMarks = {aura(6, 39)}};
}

MoveArt PlainMoves::airSuper() {
    return {.poses = {{0, L::tuck()}, {19, L::gather()}, {51, L::gather()}, {54, L::dash()}, {55, L::palm()}, {63, L::palm()},
                      {82, L::tuck()}},
            .strikes = {fist("kbsatm", 54, 57, 90, 70)},
            .marks = {spark(55, 85, -70, 60), spark(58, 85, -70, 40, 0xFF0000)},
            .underMarks = {aura(19, 51)}};
}

MoveArt PlainMoves::upSuper() {
    return {.poses = {{0, L::stance()}, {36, L::gather()}, {70, L::gather()}, {72, L::tuck()}, {78, L::diveKick()},
                      {85, L::crouch()}, {102, L::stance()}},
            .strikes = {foot("sbsatm", 80, 82, 80, 70)},
            .marks = {{.kind = Mark::Kind::Crack, .from = 81, .to = 92, .x = 20, .y = 0, .size = 80, .color = 0x6A5A50},
                      spark(81, 30, -20, 60)},
            .underMarks = {aura(36, 70)}};
}

MoveArt PlainMoves::ultimate() {
    MoveArt art{.poses = {{0, L::stance()}, {54, L::gather()}, {111, L::gather()}, {113, L::palm()}},
                .strikes = {fist("cbs1atm", 113, 119, 90, 80), fist("cbs2atm", 126, 145, 90, 80), fist("cbsatm", 179, 181, 100, 90)},
                .marks = {spark(179, 90, -70, 80, 0xFF0000)},
                .underMarks = {aura(54, 111, 0x0066FF)}};
    // The flurry behind the flashes: a blow on every flash, then the last palm.
    const int flashes[] = {119, 126, 132, 138, 145, 154, 165};
    for (size_t i = 0; i < std::size(flashes); ++i) {
        art.poses.emplace_back(flashes[i] - 3, i % 2 ? L::jab() : L::cross());
        art.marks.push_back(spark(flashes[i], 80, -75, 34, L::windColor));
    }
    art.poses.emplace_back(176, L::gather());
    art.poses.emplace_back(179, L::palm());
    art.poses.emplace_back(202, L::stance());
    return art;
}

MoveArt PlainMoves::beHit() { return {.poses = {{0, L::hurt()}, {12, L::hurt()}}}; }

MoveArt PlainMoves::knockFlight() { return {.poses = {{0, L::hurt()}}}; }

MoveArt PlainMoves::knockFall() { return {.poses = {{0, L::hurt()}, {14, L::lying()}}}; }

MoveArt PlainMoves::knockBounce() { return {.poses = {{0, L::lying()}}}; }

MoveArt PlainMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }

MoveArt PlainMoves::intro() {
    return {.poses = {{0, L::bow()}, {20, L::bow()}, {30, L::raise()}, {40, L::stance()}}, .underMarks = {aura(28, 40)}};
}

MoveArt PlainMoves::backThrow() {
    return {.poses = {{0, L::stance()}, {2, L::grab()}, {8, L::grab()}, {13, L::heave()}, {24, L::stance()}},
            .strikes = {fist("sh2atm", 2, 4, 60, 90), fist("sh22atm", 12, 15, 80, 90)}};
}

MoveArt PlainMoves::throwOver() {
    return {.poses = {{0, L::stance()}, {2, L::grab()}, {14, L::grab()}, {20, L::heave()}, {30, L::crouch()}, {70, L::stance()}},
            .strikes = {fist("sh1atm", 2, 4, 60, 90), fist("sh12atm", 20, 23, 80, 90)},
            .marks = {spark(24, 60, -10, 50)}};
}

MoveArt PlainMoves::win() { return {.poses = {{0, L::stance()}, {10, L::bow()}, {25, L::raise()}, {40, L::raise()}}}; }

MoveArt PlainMoves::lose() { return {.poses = {{0, L::hurt()}, {8, L::slump()}, {27, L::slump()}}}; }

}  // namespace plainFighter
