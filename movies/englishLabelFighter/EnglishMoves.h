#pragma once
// The art of the English-label fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from EnglishLook, the hit boxes struck
// from the front blade or the front foot, and the violet and pink marks. A blow is a
// wind-up, its strike poses held over each hit box's span and the way back to the stance.
#include <cstdint>
#include <utility>
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"

namespace englishLabelFighter {

struct EnglishMoves {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;

    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt run();
    static kit::MoveArt dash();
    // One pose held over the move.
    static kit::MoveArt held(const kit::Pose& pose);
    // A ground blow of `length` frames: each strike's span in `hit`, a mark over it.
    static kit::MoveArt blow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color = 0);
    // The same in the air.
    static kit::MoveArt airBlow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit);
    // A gathering of violet shadow round the figure over `length` frames.
    static kit::MoveArt charge(int length, std::vector<kit::Strike> strikes = {}, uint32_t color = 0);
    // A long sequence: its keys, hit boxes and marks as given.
    static kit::MoveArt sequence(std::vector<std::pair<int, kit::Pose>> keys, std::vector<kit::Strike> strikes = {},
                                 std::vector<kit::Mark> marks = {});
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt rise();
    static kit::MoveArt jump();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace englishLabelFighter
