#pragma once
// The art of the shield fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from ShieldLook, the hit boxes of the
// spear's sweep, the shield or the front foot, and the bronze and crimson marks. A
// blow is a wind-up, its strike poses held over each hit box's span and the way back to
// the stance.
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"

namespace shieldFighter {

struct ShieldMoves {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;
    static kit::Strike shield(const char* id, int from, int to, double w = 80, double h = 90);
    // The spear's blow: the whole shaft's sweep, from just ahead of the hip out past the
    // tip's reach, so that it strikes an opponent pressed against the fighter as well as
    // one at the spear's length, whatever way the pose holds the spear (raised behind the
    // head for an overhead blow). `w` is the length the tip's own box would have.
    static kit::Strike spear(const char* id, int from, int to, double w = 90, double h = 60);

    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt run();
    static kit::MoveArt dash();
    static kit::MoveArt backStep();
    // One pose held over the move.
    static kit::MoveArt held(const kit::Pose& pose);
    // A ground blow of `length` frames: each strike's span in `hit`, a mark over it.
    static kit::MoveArt blow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color = 0);
    // The same in the air.
    static kit::MoveArt airBlow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit);
    // A gathering of bronze light round the figure over `length` frames.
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

}  // namespace shieldFighter
