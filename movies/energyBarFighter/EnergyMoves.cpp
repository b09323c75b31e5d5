#include "EnergyMoves.h"

#include <algorithm>

#include "EnergyLook.h"

namespace energyBarFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using J = kit::Figure::Joint;
using L = EnergyLook;

kit::Strike EnergyMoves::fist(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h};
}
kit::Strike EnergyMoves::foot(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .joint = J::FootFront};
}
kit::Strike EnergyMoves::palms(const char* id, int from, int to, double w, double h) {
    return {.id = id, .from = from, .to = to, .w = w, .h = h, .dx = w / 4};
}

namespace {

Mark burst(int from, int to, double size, uint32_t color) {
    return {.kind = Mark::Kind::Blast, .from = from, .to = to, .x = 70, .y = -70, .size = size, .color = color};
}

void sortKeys(MoveArt& art) {
    std::sort(art.poses.begin(), art.poses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    art.poses.erase(std::unique(art.poses.begin(), art.poses.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                    art.poses.end());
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
    MoveArt art{.poses = {{0, L::stance()}}};
    for (size_t i = 0; i < strikes.size(); ++i) {
        const auto& s = strikes[i];
        art.poses.emplace_back(std::max(1, s.from - 2), L::crouch());
        art.poses.emplace_back(s.from, hit);
        art.poses.emplace_back(s.to, hit);
        art.marks.push_back(i % 2 ? burst(s.from, s.to + 2, 40, L::violet)
                                  : Mark{.kind = Mark::Kind::Slash, .from = s.from, .to = s.to + 2, .x = 60, .y = -70,
                                         .size = 60, .angle = -25, .color = L::violet});
    }
    sortKeys(art);
    if (art.poses.back().first < length - 1) art.poses.emplace_back(length - 1, L::stance());
    art.strikes = std::move(strikes);
    return art;
}

MoveArt EnergyMoves::airBlow(int length, std::vector<kit::Strike> strikes, const Pose& hit) {
    MoveArt art = blow(length, std::move(strikes), hit);
    art.poses.front().second = L::tuck();
    art.poses.back().second = L::tuck();
    return art;
}

MoveArt EnergyMoves::charge(int length, std::vector<kit::Strike> strikes) {
    MoveArt art{.poses = {{0, L::stance()}, {4, L::gather()}, {std::max(5, length - 4), L::gather()}, {length - 1, L::stance()}},
                .underMarks = {{.kind = Mark::Kind::Aura, .from = 4, .to = length - 2, .x = 0, .y = -70, .size = 80,
                                .color = L::violet}}};
    for (const auto& s : strikes) {
        art.poses.emplace_back(s.from, L::raiseRod());
        art.marks.push_back(burst(s.from, s.to + 3, 70, L::violet));
    }
    sortKeys(art);
    art.strikes = std::move(strikes);
    return art;
}

MoveArt EnergyMoves::grab(int length, std::vector<kit::Strike> strikes, int holdFrom) {
    MoveArt art{.poses = {{0, L::stance()}, {2, L::reach()}, {holdFrom, L::pull()}, {length - 2, L::pull()}, {length - 1, L::stance()}},
                .marks = {{.kind = Mark::Kind::Bolt, .from = 2, .to = holdFrom, .x = 40, .y = -70, .size = 8, .color = L::violet,
                           .toX = 220, .toY = -70},
                          {.kind = Mark::Kind::Ring, .from = holdFrom, .to = length - 2, .x = 80, .y = -70, .size = 60,
                           .color = L::violet}}};
    sortKeys(art);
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
