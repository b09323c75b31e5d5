/*
 * Turns poses, strikes and colours into the art the character clips put in their move tables.
 * Frames in it start at 0, so a move of a given length ends at length - 1.
 */
#include "TrioMoves.h"

#include "BlowArt.h"
#include "BulletClip.h"
#include "TrioLook.h"

namespace trioFighter {

using kit::Mark;
using kit::MoveArt;
using L = TrioLook;

// Default box sizes; a strike can pass its own, as `siatm` does with 150 by 70.
const kit::StrikeSet TrioMoves::box{{.hand = {60, 50}, .foot = {64, 56}}};

MoveArt TrioMoves::stand() { return {.poses = {{0, L::stance()}}}; }

MoveArt TrioMoves::walk(int length) {
    MoveArt art;
    // The stride changes every 4 frames: a length of 30 puts poses at 0, 4, 8 and so on up to 28.
    for (int f = 0; f < length; f += 8) {
        art.poses.emplace_back(f, L::stride(true));
        art.poses.emplace_back(f + 4, L::stride(false));
    }
    return art;
}

MoveArt TrioMoves::dash() { return {.poses = {{0, L::dash()}}}; }

MoveArt TrioMoves::held(const kit::Pose& pose) { return {.poses = {{0, pose}}}; }

// The wind-up is reached at frame 3, so strikes should open later. Each strike gets a slash
// lasting exactly as long as its box.
MoveArt TrioMoves::blow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color) {
    return kit::swingArt({.length = length,
                          .strikes = std::move(strikes),
                          .stance = L::stance(),
                          .ready = L::gather(),
                          .readyAt = 3,
                          .hit = hit,
                          .mark = [color](const kit::Strike& s) {
                              return Mark{.kind = Mark::Kind::Slash, .from = s.from, .to = s.to, .x = 50, .y = -60, .size = 50, .color = color};
                          }});
}

MoveArt TrioMoves::charge(int length, uint32_t color, std::vector<kit::Strike> strikes) {
    MoveArt art{.poses = {{0, L::gather()}, {length - 1, L::stance()}}, .strikes = std::move(strikes)};
    art.underMarks.push_back({.kind = Mark::Kind::Aura, .from = 0, .to = length - 1, .x = 0, .y = -60, .size = 70, .color = color});
    return art;
}

// Everything scales from size: 60 gives a box from -30 to 30, an orb of 30 and a spark of 20 set
// 20 ahead.
kit::Child TrioMoves::bullet(const char* name, double size, uint32_t color) {
    return kit::child<kit::BulletClip>(
        name, 4,
        std::vector<Mark>{{.kind = Mark::Kind::Orb, .from = 1, .to = 4, .x = 0, .y = 0, .size = size / 2, .color = color},
                          {.kind = Mark::Kind::Spark, .from = 1, .to = 4, .x = size / 3, .y = 0, .size = size / 3, .color = 0xFFFFFF}},
        rt::Rectangle{-size / 2, -size / 2, size, size}, Mark{.kind = Mark::Kind::Blast, .size = size, .color = color});
}

}  // namespace trioFighter
