#include "BatMoves.h"

#include "BatLook.h"

namespace batFighter {

using kit::Mark;
using kit::MoveArt;
using J = kit::Figure::Joint;
using L = BatLook;

namespace {

// A sword cut: the box along the blade, centred between hand and tip.
kit::Strike blade(const std::string& id, int from, int to, double w = 70, double h = 50) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::WeaponTip, .dx = -15};
}
// A cut whose blade ends behind, above or below the fighter (a back cut, an upward or a
// diving cut): its sweep passes in front of the body, so the box stands there, before the hip.
kit::Strike sweep(const std::string& id, int from, int to, double w, double h, double dy = 0) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::Hip, .dx = w / 2 + 5, .dy = dy};
}
kit::Strike hand(const std::string& id, int from, int to) {
    return {.id = id, .from = from, .to = to, .w = 50, .h = 50, .joint = J::HandBack};
}
kit::Strike feet(const std::string& id, int from, int to, double w = 110, double h = 40) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::FootFront, .dx = 20};
}

Mark arc(int from, int to, double angle, double size = 60, uint32_t color = L::glowColor) {
    return {.kind = Mark::Kind::Slash, .from = from, .to = to, .x = 50, .y = -70, .size = size, .angle = angle, .color = color};
}
Mark flash(int from, double x, double y, double size, uint32_t color = L::glowColor) {
    return {.kind = Mark::Kind::Spark, .from = from, .to = from + 4, .x = x, .y = y, .size = size, .color = color};
}
Mark trail(int from, int to) {
    return {.kind = Mark::Kind::Shadow, .from = from, .to = to, .x = -30, .y = -60, .size = 60, .color = L::duskColor};
}

}  // namespace

MoveArt BatMoves::stand() { return {.poses = {{0, L::stance()}}}; }

MoveArt BatMoves::walk() { return {.poses = {{0, L::stride(true)}, {5, L::stride(false)}, {10, L::stride(true)}, {15, L::stride(false)}}}; }

MoveArt BatMoves::dash() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {10, L::dash()}, {15, L::stance()}}, .underMarks = {trail(2, 10)}};
}

MoveArt BatMoves::guard() { return {.poses = {{0, L::guard()}}}; }
MoveArt BatMoves::guardEnd() { return {.poses = {{0, L::guard()}, {1, L::stance()}}}; }
MoveArt BatMoves::jumpStart() { return {.poses = {{0, L::crouch()}}}; }
MoveArt BatMoves::jump() { return {.poses = {{0, L::tuck()}}}; }
MoveArt BatMoves::jumpPeak() { return {.poses = {{0, L::hop()}}}; }
MoveArt BatMoves::fall() { return {.poses = {{0, L::stride(true)}}}; }
MoveArt BatMoves::beHit() { return {.poses = {{0, L::hurt()}}}; }
MoveArt BatMoves::knockFlight() { return {.poses = {{0, L::stock().motion("击飞").keys.front()}}}; }
MoveArt BatMoves::knockFall() { return {.poses = {{0, L::stock().motion("击飞_落").keys.front()}}}; }
MoveArt BatMoves::knockBounce() { return {.poses = {{0, L::stock().motion("击飞_弹").keys.front()}}}; }
MoveArt BatMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }

MoveArt BatMoves::landing() {
    return {.poses = {{0, L::crouch()}, {3, L::stance()}, {4, L::lying()}, {6, L::crouch()}, {10, L::stance()}}};
}

MoveArt BatMoves::backstep() { return {.poses = {{0, L::hop()}, {4, L::stance()}}, .underMarks = {trail(0, 4)}}; }

MoveArt BatMoves::airCut(const std::string& hitBox) {
    return {.poses = {{0, L::tuck()}, {3, L::windUp()}, {4, L::cut()}, {8, L::cut()}, {15, L::tuck()}},
            .strikes = {blade(hitBox, 4, 7)},
            .marks = {arc(4, 8, 30)}};
}

MoveArt BatMoves::airSlash(const std::string& hitBox) {
    return {.poses = {{0, L::tuck()}, {1, L::hop()}, {4, L::hop()}, {8, L::thrust()}, {14, L::thrust()}, {17, L::tuck()},
                      {24, L::tuck()}},
            .strikes = {blade(hitBox, 8, 13, 90, 50)},
            .marks = {arc(8, 13, 0, 80)},
            .underMarks = {trail(8, 16)}};
}

MoveArt BatMoves::diveSkill(const std::string& diving, const std::string& landing) {
    return {.poses = {{0, L::crouch()}, {1, L::hop()}, {4, L::hop()}, {7, L::dive()}, {13, L::dive()}, {15, L::crouch()},
                      {22, L::crouch()}, {30, L::stance()}},
            .strikes = {sweep(diving, 9, 13, 80, 70, 40), feet(landing, 15, 19)},
            .marks = {arc(9, 13, 70, 50), flash(15, 40, -10, 50)}};
}

MoveArt BatMoves::companionDive(const std::string& diving, const std::string& landing) {
    return {.poses = {{0, L::crouch()}, {1, L::hop()}, {5, L::hop()}, {6, L::dive()}, {10, L::dive()}, {12, L::crouch()},
                      {20, L::crouch()}, {26, L::stance()}},
            .strikes = {sweep(diving, 6, 10, 80, 70, 40), feet(landing, 12, 16, 130, 44)},
            .marks = {arc(6, 10, 70, 55, L::bloodColor), flash(12, 40, -10, 60, L::bloodColor)}};
}

MoveArt BatMoves::risingSlash() {
    return {.poses = {{0, L::stance()}, {4, L::gather()}, {6, L::dash()}, {11, L::crouch()}, {14, L::rising()},
                      {20, L::rising()}, {26, L::stance()}},
            .strikes = {blade("ctzj0atm", 11, 13, 60, 60), sweep("ctzjatm", 14, 17, 70, 100, -10)},
            .marks = {arc(14, 19, -80, 80, L::bloodColor)},
            .underMarks = {trail(6, 14)}};
}

MoveArt BatMoves::chain1() {
    return {.poses = {{0, L::stance()}, {3, L::cut()}, {6, L::cut()}, {15, L::stance()}},
            .strikes = {blade("j1atm", 3, 5)},
            .marks = {arc(3, 6, 20, 45)}};
}

MoveArt BatMoves::chain2() {
    return {.poses = {{0, L::stance()}, {6, L::windUp()}, {9, L::cut()}, {13, L::cut()}, {22, L::stance()}},
            .strikes = {blade("j2atm", 9, 12)},
            .marks = {arc(9, 13, 50, 60)}};
}

MoveArt BatMoves::chain3() {
    return {.poses = {{0, L::stance()}, {3, L::windUp()}, {6, L::backCut()}, {10, L::backCut()}, {21, L::stance()}},
            .strikes = {sweep("j3atm", 6, 9, 80, 80)},
            .marks = {arc(6, 10, -30, 65)}};
}

MoveArt BatMoves::chain4() {
    return {.poses = {{0, L::crouch()}, {7, L::windUp()}, {8, L::rising()}, {15, L::rising()}, {26, L::stance()}},
            .strikes = {sweep("j4atm", 8, 15, 70, 100, -10)},
            .marks = {arc(8, 14, -90, 80, L::bloodColor)}};
}

MoveArt BatMoves::catchingLunge() {
    return {.poses = {{0, L::stance()}, {2, L::gather()}, {7, L::thrust()}, {12, L::grab()}, {13, L::cut()}, {18, L::cut()},
                      {30, L::stance()}},
            .strikes = {hand("kj11atm", 7, 12), blade("kj12atm", 13, 17)},
            .marks = {arc(13, 17, 40, 70)},
            .underMarks = {trail(7, 13)}};
}

MoveArt BatMoves::backstepLunge() {
    return {.poses = {{0, L::stance()}, {1, L::hop()}, {6, L::gather()}, {11, L::thrust()}, {16, L::grab()}, {19, L::backCut()},
                      {24, L::backCut()}, {33, L::stance()}},
            .strikes = {hand("kj11atm", 11, 15), hand("kj13atm", 16, 18), sweep("kj14atm", 19, 23, 90, 80)},
            .marks = {arc(19, 24, -20, 80)},
            .underMarks = {trail(1, 6), trail(11, 19)}};
}

MoveArt BatMoves::risingLunge() {
    return {.poses = {{0, L::crouch()}, {5, L::thrust()}, {6, L::rising()}, {14, L::rising()}, {18, L::tuck()},
                      {26, L::stance()}},
            .strikes = {sweep("kj2atm", 6, 9, 70, 80), sweep("kj21atm", 10, 14, 70, 100, -10)},
            .marks = {arc(6, 14, -70, 70)}};
}

MoveArt BatMoves::teleportStrike() {
    return {.poses = {{0, L::tuck()}, {3, L::hop()}, {8, L::cut()}, {14, L::tuck()}, {30, L::tuck()}},
            .strikes = {blade("kj22atm", 8, 13, 80, 60)},
            .marks = {arc(8, 13, 20, 70), flash(3, 0, -60, 70, L::duskColor)}};
}

MoveArt BatMoves::vanish() {
    return {.poses = {{0, L::tuck()}, {6, L::hop()}}, .marks = {flash(3, 0, -60, 80, L::duskColor)}};
}

MoveArt BatMoves::divingStrike() {
    return {.poses = {{0, L::tuck()}, {2, L::hop()}, {9, L::windUp()}, {10, L::dive()}, {14, L::dive()}, {19, L::crouch()}},
            .strikes = {sweep("kj23atm", 10, 13, 80, 80, 30)},
            .marks = {arc(10, 14, 80, 80, L::bloodColor)}};
}

MoveArt BatMoves::rushSpecial() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {10, L::dash()}, {12, L::cut()}, {18, L::stance()}},
            .marks = {arc(10, 13, 10, 60)},
            .underMarks = {trail(2, 10)}};
}

}  // namespace batFighter
