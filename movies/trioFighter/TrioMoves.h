#pragma once
// The art of the trio's moves, shared by their three clips (each draws its own figure):
// one MoveArt a kind of move, counted from the move's first frame, with the hit boxes it
// is given struck from the pose.
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"
#include "Child.h"

namespace trioFighter {

struct TrioMoves {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;

    static kit::MoveArt stand();
    static kit::MoveArt walk(int length);
    static kit::MoveArt dash();
    static kit::MoveArt held(const kit::Pose& pose);
    // A wind-up, the strike pose over the hit boxes' spans and the way back.
    static kit::MoveArt blow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color);
    // A gathering: an aura round the figure over the move.
    static kit::MoveArt charge(int length, uint32_t color, std::vector<kit::Strike> strikes = {});
    // A bullet source named `name` (its attack id and "atm"): a glowing orb of `size`.
    static kit::Child bullet(const char* name, double size, uint32_t color);
};

}  // namespace trioFighter
