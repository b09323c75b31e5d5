#pragma once
// The art of the opponent-mover's moves: the stock poses of his build for the engine's
// labels, and his own moves drawn as one gesture each (from the stance into a key pose,
// held, and back), with the character clip's own hit boxes struck from the pose.
#include <vector>

#include "CharacterClip.h"

namespace moverFighter {

struct MoverMoves {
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
    // A hand (or foot) box `id` on frames from..to of a move.
    static kit::Strike hand(const char* id, int from, int to, double w = 70, double h = 70);
    static kit::Strike foot(const char* id, int from, int to, double w = 70, double h = 60);
};

}  // namespace moverFighter
