#pragma once
// The art of a blow: the stance, a wind-up two frames before each strike, the strike pose
// held over each hit box's span and the way back to the stance on the last frame, with a
// mark over each span; a fighter's Moves give their own poses and mark.
//
//   kit::blowArt({.length = 20, .strikes = {blade("k11atm", 3, 7)}, .stance = L::stance(),
//                 .windUp = L::windUp(), .hit = L::slash(),
//                 .mark = [](const kit::Strike& s, size_t i) { return arc(s.from, s.to + 1, i % 2 ? 30 : -30); }});
#include <cstddef>
#include <functional>
#include <vector>

#include "CharacterClip.h"

namespace kit {

struct Blow {
    int length = 1;
    std::vector<Strike> strikes{};
    Pose stance{};
    Pose windUp{};
    Pose hit{};
    // The mark over the span of the strike at that index.
    std::function<Mark(const Strike&, size_t)> mark{};
};

MoveArt blowArt(Blow blow);

}  // namespace kit
