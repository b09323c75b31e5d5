/*
 * Turns RateLook's poses into the art for each kind of move, with frames counted from the move's
 * own start, so the art can be used wherever a clip places the move. Strike lists are taken by
 * value and moved into the result, and nothing is kept between calls.
 */
#include "RateMoves.h"

#include "BlowArt.h"
#include "RateLook.h"

namespace frameRateFighter {

using kit::Mark;
using kit::MoveArt;
using L = RateLook;

const kit::StrikeSet RateMoves::box{{.hand = {64, 54}, .foot = {66, 56}}};

MoveArt RateMoves::stand() { return {.poses = {{0, L::stance()}}}; }

MoveArt RateMoves::walk(int length) {
    MoveArt art;
    // Each pass adds two strides five frames apart, so a length of 20 gives keys on 0, 5, 10 and
    // 15. A length of 12 also ends with a key on 15, and a length of 0 gives no pose at all.
    for (int f = 0; f < length; f += 10) {
        art.poses.emplace_back(f, L::stride(true));
        art.poses.emplace_back(f + 5, L::stride(false));
    }
    return art;
}

MoveArt RateMoves::dash(uint32_t color) {
    return {.poses = {{0, L::dash()}},
            .underMarks = {{.kind = Mark::Kind::Shadow, .from = 0, .to = 8, .x = -50, .y = -55, .size = 60, .color = color}}};
}

MoveArt RateMoves::still(const kit::Pose& pose) { return {.poses = {{0, pose}}}; }

MoveArt RateMoves::swing(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color) {
    return kit::swingArt({.length = length,
                          .strikes = std::move(strikes),
                          .stance = L::stance(),
                          .ready = L::guard(),
                          .readyAt = 2,
                          .hit = hit,
                          .mark = [color](const kit::Strike& s) {
                              // The slash copies the span of the strike it is drawn for, so moving
                              // a hit box moves its arc with it.
                              return Mark{.kind = Mark::Kind::Slash, .from = s.from, .to = s.to, .x = 46, .y = -62, .size = 58,
                                          .angle = -30, .color = color};
                          }});
}

MoveArt RateMoves::focus(int length, uint32_t color, std::vector<kit::Strike> strikes) {
    // A length of 30 puts the keys on 0, 15 and 29. Below 3 frames two keys fall on the same
    // frame.
    MoveArt art{.poses = {{0, L::gather()}, {length / 2, L::sweep()}, {length - 1, L::stance()}}, .strikes = std::move(strikes)};
    art.underMarks.push_back({.kind = Mark::Kind::Ring, .from = 0, .to = length - 1, .x = 0, .y = -60, .size = 76, .color = color});
    return art;
}

}  // namespace frameRateFighter
