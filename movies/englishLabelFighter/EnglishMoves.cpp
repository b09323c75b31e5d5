#include "EnglishMoves.h"

#include "BlowArt.h"
#include "EnglishLook.h"

namespace englishLabelFighter {

using kit::Mark;
using kit::MoveArt;
using kit::Pose;
using L = EnglishLook;

const kit::StrikeSet EnglishMoves::box{{.foot = {70, 56}, .blade = {90, 60}}};

MoveArt EnglishMoves::stand() { return {.poses = {{0, L::stance()}, {6, L::ease()}, {10, L::stance()}}}; }

MoveArt EnglishMoves::walk() { return {.poses = {{0, L::stride(true)}, {10, L::stride(false)}, {20, L::stride(true)}, {30, L::stride(false)}, {40, L::stride(true)}}}; }

MoveArt EnglishMoves::run() {
    return {.poses = {{0, L::sprint()}, {5, L::stride(true)}, {10, L::sprint()}, {15, L::stride(false)}, {20, L::sprint()}},
            .underMarks = {{.kind = Mark::Kind::Wind, .from = 1, .to = 20, .x = -60, .y = -40, .size = 70, .color = L::shadowColor}}};
}

MoveArt EnglishMoves::dash() {
    return {.poses = {{0, L::stance()}, {1, L::sprint()}, {12, L::sprint()}, {18, L::stance()}},
            .marks = {{.kind = Mark::Kind::Wind, .from = 1, .to = 13, .x = -40, .y = -50, .size = 70, .color = L::shadowColor}}};
}

MoveArt EnglishMoves::held(const Pose& pose) { return {.poses = {{0, pose}}}; }

MoveArt EnglishMoves::blow(int length, std::vector<kit::Strike> strikes, const Pose& hit, uint32_t color) {
    const uint32_t tint = color ? color : L::bladeColor;
    return kit::blowArt({.length = length,
                         .strikes = std::move(strikes),
                         .stance = L::stance(),
                         .windUp = L::windUp(),
                         .hit = hit,
                         .mark = [tint](const kit::Strike& s, size_t i) {
                             return Mark{.kind = Mark::Kind::Spark, .from = s.from, .to = s.to + 1, .x = 76, .y = -74, .size = 58,
                                         .angle = i % 2 ? 30.0 : -30.0, .color = tint};
                         }});
}

MoveArt EnglishMoves::airBlow(int length, std::vector<kit::Strike> strikes, const Pose& hit) {
    return kit::airborne(blow(length, std::move(strikes), hit, L::shadowColor), L::airStrike());
}

MoveArt EnglishMoves::charge(int length, std::vector<kit::Strike> strikes, uint32_t color) {
    return kit::gatherArt({.length = length,
                           .strikes = std::move(strikes),
                           .stance = L::stance(),
                           .gather = L::gather(),
                           .auraY = -74,
                           .auraSize = 84,
                           .auraColor = color ? color : L::shadowColor});
}

MoveArt EnglishMoves::sequence(std::vector<std::pair<int, Pose>> keys, std::vector<kit::Strike> strikes, std::vector<Mark> marks) {
    return {.poses = std::move(keys), .strikes = std::move(strikes), .marks = std::move(marks)};
}

MoveArt EnglishMoves::guard() { return held(L::stock().guard()); }
MoveArt EnglishMoves::hurt() { return held(L::stock().hurt()); }
MoveArt EnglishMoves::lying() { return held(L::stock().lying()); }
MoveArt EnglishMoves::rise() { return {.poses = {{0, L::stock().crouch()}, {6, L::stance()}}}; }
MoveArt EnglishMoves::jump() { return held(L::airStrike()); }

MoveArt EnglishMoves::intro() {
    return {.poses = {{0, L::bow()}, {40, L::bow()}, {70, L::gather()}, {200, L::gather()}, {236, L::stance()}},
            .underMarks = {{.kind = Mark::Kind::Petals, .from = 3, .to = 236, .x = 0, .y = -70, .size = 120, .color = L::petalColor}}};
}

MoveArt EnglishMoves::win() { return {.poses = {{0, L::stance()}, {30, L::bow()}, {120, L::raise()}}}; }
MoveArt EnglishMoves::lose() { return {.poses = {{0, L::stock().hurt()}, {15, L::slump()}}}; }

}  // namespace englishLabelFighter
