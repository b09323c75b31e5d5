#pragma once
// The art of a blow: the stance, a wind-up two frames before each strike, the strike pose
// held over each hit box's span and the way back to the stance on the last frame, with a
// mark over each span; a fighter's Moves give their own poses and mark. Beside it, the same
// blow begun and ended in an airborne pose, and a gathering: from the stance into a
// gathering pose held over an aura, and back on the last frame, each strike on the way
// raising the fighter's strike pose and its own mark when the fighter gives them. A swing
// is the quicker blow: a ready pose early, each strike's pose from the frame before its span.
//
//   kit::blowArt({.length = 20, .strikes = {blade("k11atm", 3, 7)}, .stance = L::stance(),
//                 .windUp = L::windUp(), .hit = L::slash(),
//                 .mark = [](const kit::Strike& s, size_t i) { return arc(s.from, s.to + 1, i % 2 ? 30 : -30); }});
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

// `art` begun and ended in `air` in place of its first and last poses.
MoveArt airborne(MoveArt art, const Pose& air);

struct Gathering {
    int length = 1;
    std::vector<Strike> strikes{};
    Pose stance{};
    Pose gather{};
    // The aura under the figure, from frame 4 to two before the last.
    double auraY = -70;
    double auraSize = 80;
    uint32_t auraColor = 0;
    // The pose each strike shows on its first frame, and the mark over its span.
    std::optional<Pose> strikePose{};
    std::function<Mark(const Strike&, size_t)> mark{};
};

MoveArt gatherArt(Gathering gathering);

struct Swing {
    int length = 1;
    std::vector<Strike> strikes{};
    Pose stance{};
    // The pose taken on `readyAt`, before the first strike.
    Pose ready{};
    int readyAt = 2;
    Pose hit{};
    // The mark over each strike's span.
    std::function<Mark(const Strike&)> mark{};
};

// The stance, the ready pose, each strike's pose from the frame before its span (never
// before the frame after the last) to its last frame, and the stance again on the last
// frame of the move or after the last strike.
MoveArt swingArt(Swing swing);

// The key poses put in frame order, one a frame: of two on one frame the first given stays.
void oneKeyAFrame(MoveArt& art);

}  // namespace kit
