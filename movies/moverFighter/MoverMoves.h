#pragma once
// The art of the opponent-mover's moves: the stock poses of his build for the engine's
// labels, and his own moves drawn as one gesture each (from the stance into a key pose,
// held, and back), with the character clip's own hit boxes struck from the pose.
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"

namespace moverFighter {

struct MoverMoves {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;
    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt guard();
    static kit::MoveArt crouch();
    static kit::MoveArt air();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt getUp();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
    // Into `key` by frame 3, held until `length` - 6, back to the stance at its end.
    static kit::MoveArt gesture(int length, const kit::Pose& key, std::vector<kit::Strike> strikes = {},
                                std::vector<kit::Mark> marks = {});
};

}  // namespace moverFighter
