#pragma once
// The art of the frame-rate-aware movie's moves, shared by its three clips (each draws its
// own figure): one MoveArt a kind of move, counted from the move's first frame, with the
// hit boxes it is given struck from the pose; and the bodies of its attack clips.
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"

namespace frameRateFighter {

struct RateMoves {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;

    static kit::MoveArt stand();
    static kit::MoveArt walk(int length);
    static kit::MoveArt dash(uint32_t color);
    static kit::MoveArt still(const kit::Pose& pose);
    // A wind-up, the hit pose over each hit box's span with a fan arc, and the way back.
    static kit::MoveArt swing(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color);
    // A gathering: a glow round the figure over the move, with hit boxes if given.
    static kit::MoveArt focus(int length, uint32_t color, std::vector<kit::Strike> strikes = {});
};

}  // namespace frameRateFighter
