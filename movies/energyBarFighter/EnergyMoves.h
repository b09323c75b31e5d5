#pragma once
// The art of the energy-bar fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from EnergyLook, the hit boxes struck
// from a fist, a foot or both hands of the pose, the hold points the carries follow and
// the violet and stone marks. A blow is a wind-up, its strike pose held over each hit
// box's span and the way back to the stance.
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"

namespace energyBarFighter {

struct EnergyMoves {
    // The hit boxes of its strikes: fists, feet and both palms at its own sizes.
    static const kit::StrikeSet box;

    static kit::MoveArt stand();
    static kit::MoveArt walk();
    static kit::MoveArt dash();
    static kit::MoveArt held(const kit::Pose& pose);
    // A blow of `length` frames: each strike's span in `hit`, a slash or burst over it.
    static kit::MoveArt blow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit);
    // The same from a tuck, in the air.
    static kit::MoveArt airBlow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit);
    // A gathering of gravity over `length` frames, with the given strikes on the way.
    static kit::MoveArt charge(int length, std::vector<kit::Strike> strikes = {});
    // A grab: reach, pull in, hold with both hands (`pull` its pulling span, `holdFrom` on).
    static kit::MoveArt grab(int length, std::vector<kit::Strike> strikes, int holdFrom);
    // A long sequence: its keys, hit boxes and marks as given.
    static kit::MoveArt sequence(std::vector<std::pair<int, kit::Pose>> keys, std::vector<kit::Strike> strikes = {},
                                 std::vector<kit::Mark> marks = {});
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt lying();
    static kit::MoveArt rise();
    static kit::MoveArt land();
    static kit::MoveArt jump();
    static kit::MoveArt intro(int length);
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace energyBarFighter
