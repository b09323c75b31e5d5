#include "KnockoutMoves.h"

#include "KnockoutLook.h"
#include "MarkSet.h"
#include "StrikeSet.h"

namespace knockoutFighter {

using kit::Mark;
using kit::MoveArt;
using J = kit::Figure::Joint;
using L = KnockoutLook;

namespace {

const kit::StrikeSet S{{.hand = {60, 50}, .backHand = {70, 60}, .foot = {70, 50}, .around = {220, 150}}};
const kit::MarkSet K{{.color = L::emberColor, .slash = {.x = 50, .y = -70, .size = 60}, .aura = {.y = -70, .size = 60}}};

Mark dust(int from, int to, double size = 70) {
    return {.kind = Mark::Kind::Smoke, .from = from, .to = to, .x = 10, .y = 0, .size = size, .color = L::dustColor};
}
Mark crack(int from, int to) {
    return {.kind = Mark::Kind::Crack, .from = from, .to = to, .x = 40, .y = 0, .size = 120, .color = L::dustColor};
}

// An uppercut's rising fist: in front of the hip, as tall as a standing body.
kit::Strike rising(const char* id, int from, int to) {
    return {.id = id, .from = from, .to = to, .w = 90, .h = 120, .joint = J::Hip, .dx = 50};
}
// A blow struck back at the spot he has just leapt from, well behind him.
kit::Strike behind(const char* id, int from, int to) {
    return {.id = id, .from = from, .to = to, .w = 240, .h = 130, .joint = J::Hip, .dx = -150};
}

// Wind-up, blow, recovery: the blow's pose from `hit` for `hold` frames.
MoveArt blow(kit::Pose pose, int hit, int hold, int length, std::vector<kit::Strike> strikes, std::vector<Mark> marks = {}) {
    return {.poses = {{0, L::stance()}, {hit - 3, L::windUp()}, {hit, pose}, {hit + hold, pose}, {length, L::stance()}},
            .strikes = std::move(strikes),
            .marks = std::move(marks)};
}
// A super: gathering through its screen, then the blow.
MoveArt super(int screenEnd, kit::Pose pose, int length, std::vector<kit::Strike> strikes, std::vector<Mark> marks = {}) {
    marks.push_back(K.aura(1, screenEnd));
    return {.poses = {{0, L::stance()}, {2, L::gather()}, {screenEnd, L::windUp()}, {screenEnd + 3, pose},
                      {length - 6, pose}, {length, L::stance()}},
            .strikes = std::move(strikes),
            .underMarks = std::move(marks)};
}

}  // namespace

MoveArt KnockoutMoves::stand() { return {.poses = {{0, L::stance()}}}; }
MoveArt KnockoutMoves::walk() { return {.poses = {{0, L::stride(true)}, {6, L::stride(false)}, {13, L::stride(true)}}}; }
MoveArt KnockoutMoves::guard() { return {.poses = {{0, L::stock().guard()}}}; }
MoveArt KnockoutMoves::landing() { return {.poses = {{0, L::stock().crouch()}, {3, L::stance()}}, .marks = {dust(0, 3, 50)}}; }
MoveArt KnockoutMoves::dash() {
    return {.poses = {{0, L::stance()}, {2, L::dash()}, {8, L::dash()}, {11, L::stance()}}, .marks = {dust(2, 9)}};
}
MoveArt KnockoutMoves::airborne() { return {.poses = {{0, L::tuck()}}}; }
MoveArt KnockoutMoves::getUp() { return {.poses = {{0, L::lying()}, {8, L::stock().crouch()}, {17, L::stance()}}}; }
MoveArt KnockoutMoves::airStrike() {
    return {.poses = {{0, L::tuck()}, {12, L::hover()}, {18, L::haymaker()}, {29, L::tuck()}},
            .strikes = {S.fist("tkatm", 18, 21, 70, 60)},
            .marks = {K.slash(18, 23, 60)}};
}
MoveArt KnockoutMoves::airSkill() {
    return {.poses = {{0, L::tuck()}, {8, L::stomp()}, {20, L::stomp()}, {23, L::tuck()}},
            // The stomp comes down on an opponent ahead and below.
            .strikes = {{.id = "tzatm", .from = 9, .to = 12, .w = 180, .h = 200, .joint = J::Hip, .dx = 60, .dy = 80}},
            .marks = {K.burst(12, 40, 0, 50)}};
}
MoveArt KnockoutMoves::beHit() { return {.poses = {{0, L::hurt()}}}; }
MoveArt KnockoutMoves::knockFlight() { return {.poses = {{0, L::hurt()}}}; }
MoveArt KnockoutMoves::knockLie() { return {.poses = {{0, L::lying()}}}; }
MoveArt KnockoutMoves::jab() { return blow(L::jab(), 10, 4, 24, {S.sweep("k1atm", 10, 13, 150, 100)}); }
MoveArt KnockoutMoves::cross() { return blow(L::jab(), 9, 4, 19, {S.sweep("k2atm", 9, 12, 150, 100)}); }
MoveArt KnockoutMoves::hook() { return blow(L::hook(), 9, 4, 26, {S.sweep("k3atm", 9, 12, 170, 110)}, {K.slash(9, 13, 20)}); }
MoveArt KnockoutMoves::body() { return blow(L::haymaker(), 14, 4, 28, {S.backFist("k4atm", 14, 17)}, {K.burst(15, 70, -70, 50)}); }
MoveArt KnockoutMoves::uppercut() {
    // The fist drives up from the hip through the space in front of him: the boxes stand
    // where it rises, not at the fist's peak above his head.
    return blow(L::uppercut(), 14, 6, 43, {rising("k5atm", 14, 16), rising("k52atm", 18, 20)}, {K.slash(14, 20, -80)});
}
MoveArt KnockoutMoves::shoulder() { return blow(L::dash(), 16, 8, 43, {S.fist("kj1atm", 16, 19, 80, 90)}, {dust(16, 24)}); }
MoveArt KnockoutMoves::stampede() {
    return blow(L::stomp(), 14, 5, 37, {S.sweep("kj2atm", 14, 17, 180, 100), S.around("kj21atm", 18, 20)}, {crack(15, 30)});
}
MoveArt KnockoutMoves::stamp() { return blow(L::stomp(), 30, 5, 43, {S.around("zh1atm", 31, 34)}, {crack(31, 43), dust(31, 40)}); }
MoveArt KnockoutMoves::warp() {
    return {.poses = {{0, L::gather()}, {27, L::dash()}, {33, L::windUp()}, {36, L::haymaker()}, {53, L::stance()}},
            .strikes = {S.backFist("zh2atm", 36, 39, 90, 80)},
            .marks = {{.kind = Mark::Kind::Shadow, .from = 25, .to = 30, .x = 0, .y = -60, .size = 60, .color = L::tideColor},
                      K.burst(37, 80, -70, 80)}};
}
MoveArt KnockoutMoves::ambush() {
    return {.poses = {{0, L::stance()}, {26, L::grab()}, {30, L::heave()}, {40, L::heave()}, {47, L::stance()}},
            .strikes = {S.fist("zh3atm", 28, 31, 90, 90)},
            .marks = {K.burst(27, 0, -60, 90, 0xFFFFFF)}};
}
MoveArt KnockoutMoves::blink() {
    return {.poses = {{0, L::stance()}, {29, L::hover()}, {40, L::haymaker()}, {53, L::tuck()}},
            .strikes = {S.fist("tkatm", 40, 43, 80, 70)},
            .marks = {{.kind = Mark::Kind::Shadow, .from = 28, .to = 32, .x = 0, .y = -60, .size = 60, .color = L::tideColor}}};
}
MoveArt KnockoutMoves::lungeEntry() { return {.poses = {{0, L::stance()}, {8, L::windUp()}}}; }
MoveArt KnockoutMoves::lunge() {
    return {.poses = {{0, L::windUp()}, {2, L::dash()}, {8, L::haymaker()}, {16, L::haymaker()}, {24, L::stance()}},
            .strikes = {S.backFist("k3atm", 8, 11)},
            .marks = {dust(0, 10)}};
}
MoveArt KnockoutMoves::throwOver() {
    return {.poses = {{0, L::grab()}, {8, L::grab()}, {14, L::heave()}, {26, L::heave()}, {40, L::stance()}},
            .strikes = {S.fist("sh1atm", 2, 5, 60, 90), S.around("sh12atm", 22, 24)},
            .marks = {crack(23, 35)}};
}
MoveArt KnockoutMoves::deathStance() {
    return {.poses = {{0, L::stance()}, {10, L::gather()}, {28, L::windUp()}, {30, L::stance()}},
            .strikes = {S.fist("kj1atm", 22, 25)},
            .underMarks = {K.aura(10, 28, 0x9A1020)}};
}
MoveArt KnockoutMoves::passThrough() {
    return {.poses = {{0, L::stance()}, {18, L::dash()}, {24, L::grab()}, {28, L::heave()}, {30, L::stance()}},
            .strikes = {S.fist("sh22atm", 26, 28, 80, 90)},
            .marks = {{.kind = Mark::Kind::Shadow, .from = 18, .to = 28, .x = 0, .y = -60, .size = 60, .color = L::tideColor}}};
}
MoveArt KnockoutMoves::spinUp() {
    return {.poses = {{0, L::stance()}, {8, L::gather()}, {20, L::uppercut()}, {32, L::stance()}},
            .strikes = {S.fist("zh1atm", 20, 23, 80, 120)},
            .marks = {{.kind = Mark::Kind::Wind, .from = 18, .to = 30, .x = 0, .y = -60, .size = 90, .color = L::dustColor}}};
}
MoveArt KnockoutMoves::rushSuper() {
    MoveArt a = super(44, L::haymaker(), 72, {{.id = "bs0atm", .from = 46, .to = 69, .w = 90, .h = 110, .joint = J::Hip, .dx = 40}});
    a.marks.push_back({.kind = Mark::Kind::Shadow, .from = 46, .to = 69, .x = 0, .y = -60, .size = 60, .color = L::emberColor});
    return a;
}
MoveArt KnockoutMoves::shakeSuper() {
    return super(64, L::stomp(), 159, {S.around("sbsatm", 66, 69, 360, 120), S.around("sbs1atm", 131, 134, 360)},
                 {crack(66, 140), dust(66, 140, 110)});
}
MoveArt KnockoutMoves::farJump() {
    // He lands 200 px past the opponent, still facing away from it: both blows strike back
    // at it.
    return super(193, L::haymaker(), 240, {behind("kbsatm", 194, 197), behind("kbs1atm", 202, 205)},
                 {K.burst(194, -150, -70, 110), K.burst(202, -150, -60, 130)});
}
MoveArt KnockoutMoves::rushFollow() {
    return blow(L::haymaker(), 8, 12, 56, {S.backFist("bsatm", 8, 11), S.sweep("bs1atm", 14, 17, 200, 120)},
                {K.burst(9, 80, -70, 90)});
}
MoveArt KnockoutMoves::airSuper() {
    // Struck from the air at an opponent ahead and below.
    return super(17, L::hover(), 44,
                 {{.id = "ybs10atm", .from = 18, .to = 21, .w = 200, .h = 220, .joint = J::Hip, .dx = 80, .dy = 80}});
}
MoveArt KnockoutMoves::rise() { return {.poses = {{0, L::lying()}, {10, L::stock().crouch()}, {22, L::stance()}}}; }
MoveArt KnockoutMoves::twinScreen() {
    // One hit of the hold keeps the opponent for five seconds, through the second screen; a
    // box left standing would strike it again and again, each hit freezing the fight. Its
    // only window follows the finisher, whose slam throws the opponent 300 px and more away:
    // both boxes reach out there.
    return super(130, L::gather(), 320, {S.sweep("ybs5atm", 132, 135, 440, 200), S.sweep("ybs51atm", 278, 281, 440, 130)},
                 {K.aura(218, 276, 0x9A1020), K.burst(279, 80, -70, 140)});
}
MoveArt KnockoutMoves::intro() {
    return {.poses = {{0, L::slump()}, {30, L::gather()}, {60, L::raise()}, {87, L::stance()}}, .underMarks = {K.aura(30, 60)}};
}
MoveArt KnockoutMoves::counterReply() {
    return blow(L::uppercut(), 6, 8, 22, {}, {K.burst(6, 50, -110, 90, 0x9A1020)});
}
MoveArt KnockoutMoves::settle() { return {.poses = {{0, L::gather()}, {40, L::stance()}}}; }
MoveArt KnockoutMoves::win() { return {.poses = {{0, L::stance()}, {30, L::raise()}}, .underMarks = {K.aura(30, 200)}}; }
MoveArt KnockoutMoves::lose() { return {.poses = {{0, L::hurt()}, {20, L::slump()}}}; }
MoveArt KnockoutMoves::knockout() {
    // The wind-up glows through the screen; the blow itself lands right after it.
    return super(42, L::haymaker(), 56, {S.fist("cbsatm", 44, 46, 80, 80), S.backFist("cbs1atm", 47, 50, 110, 110)},
                 {K.burst(47, 90, -70, 160), K.aura(47, 56, 0xFFFFFF)});
}
MoveArt KnockoutMoves::abyss() {
    return super(55, L::stomp(), 72, {S.around("ybsatm", 56, 59, 320, 180)}, {crack(56, 72), dust(56, 70, 140)});
}
MoveArt KnockoutMoves::counter() { return super(10, L::stock().guard(), 45, {}, {K.aura(10, 45, L::tideColor)}); }
MoveArt KnockoutMoves::whirl() {
    return super(192, L::uppercut(), 218, {S.fist("ybs1atm", 193, 196, 120, 160)}, {K.burst(193, 60, -120, 120)});
}
MoveArt KnockoutMoves::headHunt() { return super(17, L::haymaker(), 56, {S.backFist("ybs6atm", 18, 21, 120, 110)}); }
MoveArt KnockoutMoves::threeRushes() {
    return super(40, L::dash(), 100, {S.fist("ybs3atm", 41, 44, 100, 110)},
                 {{.kind = Mark::Kind::Shadow, .from = 41, .to = 96, .x = 0, .y = -60, .size = 70, .color = 0xFFFF00}});
}
MoveArt KnockoutMoves::fall() {
    return super(32, L::stomp(), 91, {S.around("ybs4atm", 40, 43), S.fist("ybs41atm", 76, 79, 120, 110)}, {crack(76, 91)});
}
MoveArt KnockoutMoves::ascent() {
    return super(30, L::hover(), 89, {S.fist("ybs2atm", 32, 35, 120, 140)}, {K.aura(32, 89, L::tideColor)});
}
MoveArt KnockoutMoves::finisher() {
    return super(54, L::haymaker(), 294, {S.sweep("ybsatm", 60, 63, 240, 110)}, {K.aura(60, 80), K.burst(270, 80, -70, 120)});
}
}  // namespace knockoutFighter
