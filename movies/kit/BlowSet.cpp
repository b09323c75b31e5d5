/*
 * Turns a fighter's look and a list of strikes into move drawings by filling in the records that
 * blowArt and gatherArt take. An air blow is the ground blow in another tint, passed on to
 * airborne. The mark functions copy what they need out of the look, because BlowMoves calls these
 * methods on a temporary BlowSet that may be gone before the functions run.
 */
#include "BlowSet.h"

namespace kit {

Mark SpanMark::over(const Strike& s, uint32_t tint) const {
    // A strike on frames 3 to 7 with `past` 1 gets a mark on 3 to 8.
    return {.kind = kind, .from = s.from, .to = s.to + past, .x = x, .y = y, .size = size, .angle = angle, .color = color ? color : tint};
}

std::vector<SpanMark> SpanMark::andBack() const {
    SpanMark back = *this;
    back.angle = -angle;
    return {*this, back};
}

MoveArt BlowSet::held(const Pose& pose) { return {.poses = {{0, pose}}}; }

MoveArt BlowSet::blow(int length, std::vector<Strike> strikes, const Pose& hit, uint32_t color) const {
    const uint32_t tint = color ? color : look_.tint;
    return blowArt({.length = length,
                    .strikes = std::move(strikes),
                    .stance = look_.stance,
                    .windUp = look_.windUp,
                    .hit = hit,
                    .mark = look_.marks.empty() ? std::function<Mark(const Strike&, size_t)>{}
                                                : [marks = look_.marks, tint](const Strike& s, size_t i) {
                                                      // With two marks, strikes 0, 1 and 2 take marks 0, 1
                                                      // and 0. The empty list is sorted out above, since
                                                      // it would make this a remainder by zero.
                                                      return marks[i % marks.size()].over(s, tint);
                                                  }});
}

MoveArt BlowSet::airBlow(int length, std::vector<Strike> strikes, const Pose& hit) const {
    // An airTint of 0 falls back to the look's tint inside blow.
    return airborne(blow(length, std::move(strikes), hit, look_.airTint), look_.air);
}

MoveArt BlowSet::charge(int length, std::vector<Strike> strikes, uint32_t color) const {
    Gathering g{.length = length,
                .strikes = std::move(strikes),
                .stance = look_.stance,
                .gather = look_.gather,
                .auraY = look_.auraY,
                .auraSize = look_.auraSize,
                .auraColor = color ? color : look_.auraColor ? look_.auraColor : look_.tint,
                .strikePose = look_.strikePose};
    // The mark falls back to the look's tint, even when `color` has recoloured the aura.
    if (look_.gatherMark) g.mark = [mark = *look_.gatherMark, tint = look_.tint](const Strike& s, size_t) { return mark.over(s, tint); };
    return gatherArt(std::move(g));
}

MoveArt BlowSet::sequence(std::vector<std::pair<int, Pose>> keys, std::vector<Strike> strikes, std::vector<Mark> marks) {
    return {.poses = std::move(keys), .strikes = std::move(strikes), .marks = std::move(marks)};
}

}  // namespace kit
