#include "EnergyMoves.h"

#include "BlowArt.h"
#include "EnergyLook.h"

namespace energyBarFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using L = EnergyLook;

const kit::StrikeSet EnergyMoves::box{{.hand = {60, 50}, .foot = {64, 56}, .palms = {110, 120}}};

namespace {

Mark burst(int from, int to, double size, uint32_t color) {
    return {.kind = Mark::Kind::Blast, .from = from, .to = to, .x = 70, .y = -70, .size = size, .color = color};
}

}  // namespace

MoveArt EnergyMoves::stand() { return {.poses = {{0, L::stance()}}}; }

MoveArt EnergyMoves::walk() { return {.poses = {{0, L::stride(true)}, {8, L::stride(false)}, {16, L::stride(true)}}}; }

MoveArt EnergyMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::dash()}, {7, L::dash()}, {11, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 1, .to = 7, .x = -40, .y = -50, .size = 70, .color = L::violet}}};
}

MoveArt EnergyMoves::held(const Pose& pose) { return {.poses = {{0, pose}}}; }

MoveArt EnergyMoves::blow(int length, std::vector<kit::Strike> strikes, const Pose& hit) {
    return kit::blowArt({.length = length,
                         .strikes = std::move(strikes),
                         .stance = L::stance(),
                         .windUp = L::crouch(),
                         .hit = hit,
                         .mark = [](const kit::Strike& s, size_t i) {
                             return i % 2 ? burst(s.from, s.to + 2, 40, L::violet)
                                          : Mark{.kind = Mark::Kind::Slash, .from = s.from, .to = s.to + 2, .x = 60, .y = -70,
                                                 .size = 60, .angle = -25, .color = L::violet};
                         }});
}

MoveArt EnergyMoves::airBlow(int length, std::vector<kit::Strike> strikes, const Pose& hit) {
    return kit::airborne(blow(length, std::move(strikes), hit), L::tuck());
}

MoveArt EnergyMoves::charge(int length, std::vector<kit::Strike> strikes) {
    return kit::gatherArt({.length = length,
                           .strikes = std::move(strikes),
                           .stance = L::stance(),
                           .gather = L::gather(),
                           .auraColor = L::violet,
                           .strikePose = L::raiseRod(),
                           .mark = [](const kit::Strike& s, size_t) { return burst(s.from, s.to + 3, 70, L::violet); }});
}

MoveArt EnergyMoves::grab(int length, std::vector<kit::Strike> strikes, int holdFrom) {
    MoveArt art{.poses = {{0, L::stance()}, {2, L::reach()}, {holdFrom, L::pull()}, {length - 2, L::pull()}, {length - 1, L::stance()}},
                .marks = {{.kind = Mark::Kind::Bolt, .from = 2, .to = holdFrom, .x = 40, .y = -70, .size = 8, .color = L::violet,
                           .toX = 220, .toY = -70},
                          {.kind = Mark::Kind::Ring, .from = holdFrom, .to = length - 2, .x = 80, .y = -70, .size = 60,
                           .color = L::violet}}};
    kit::oneKeyAFrame(art);
    art.strikes = std::move(strikes);
    return art;
}

MoveArt EnergyMoves::sequence(std::vector<std::pair<int, Pose>> keys, std::vector<kit::Strike> strikes, std::vector<Mark> marks) {
    return {.poses = std::move(keys), .strikes = std::move(strikes), .marks = std::move(marks)};
}

MoveArt EnergyMoves::guard() { return held(L::guard()); }
MoveArt EnergyMoves::hurt() { return held(L::hurt()); }
MoveArt EnergyMoves::lying() { return held(L::lying()); }
MoveArt EnergyMoves::rise() { return {.poses = {{0, L::crouch()}, {6, L::stance()}}}; }
MoveArt EnergyMoves::land() { return {.poses = {{0, L::crouch()}, {6, L::stance()}}}; }
MoveArt EnergyMoves::jump() { return held(L::tuck()); }

MoveArt EnergyMoves::intro(int length) {
    return {.poses = {{0, L::crouch()}, {length / 3, L::gather()}, {length * 2 / 3, L::raiseRod()}, {length - 1, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Aura, .from = 2, .to = length - 2, .x = 0, .y = -70, .size = 90, .color = L::violet}}};
}

MoveArt EnergyMoves::win() { return {.poses = {{0, L::stance()}, {15, L::raise()}}}; }
MoveArt EnergyMoves::lose() { return {.poses = {{0, L::hurt()}, {12, L::slump()}}}; }

}  // namespace energyBarFighter
