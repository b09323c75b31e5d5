#pragma once
// The character clip of the movie's two further fighters (root frames 3 and 4): the engine's
// standard labels and one plain move a slot, each striking with the hit boxes of its
// fighter's table and returning to neutral. `secondMoves` and `thirdMoves` give each
// fighter's moves (label, length, hit boxes).
#include <string>
#include <vector>

#include "CharacterClip.h"

namespace frameRateFighter {

struct GuestMove {
    std::string label;
    int length;
    std::vector<kit::Strike> strikes;
    // Drawn in the kick pose, else the strike pose.
    bool kick = false;
};

class GuestClip : public kit::CharacterClip {
public:
    RT_CLASS("frameRateFighter::GuestClip")
    GuestClip(kit::Figure figure, std::vector<GuestMove> moves);

    static std::vector<GuestMove> secondMoves();
    static std::vector<GuestMove> thirdMoves();
};

}  // namespace frameRateFighter
