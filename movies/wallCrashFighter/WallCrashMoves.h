#pragma once
// The art of the wall-crash fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from WallCrashLook, the hit boxes struck
// from the blade, the fist or the foot of the pose, and the storm's marks. A blow is a
// wind-up, its strike poses held over each hit box's span and the way back to the stance.
#include <vector>

#include "CharacterClip.h"
#include "StrikeSet.h"

namespace wallCrashFighter {

struct WallCrashMoves {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;
    // Hit boxes of the blade's sweep (out from the fist), the front fist and the front foot.
    static kit::Strike blade(const char* id, int from, int to, double w = 96, double h = 70);

    static kit::MoveArt stand();
    static kit::MoveArt ease();
    static kit::MoveArt walk();
    static kit::MoveArt run();
    static kit::MoveArt dash();
    static kit::MoveArt backStep();
    // One pose held over the move.
    static kit::MoveArt held(const kit::Pose& pose);
    // A ground blow of `length` frames: each strike's span in `hit`, its slash mark over it.
    static kit::MoveArt blow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit, uint32_t color = 0);
    // The same in the air, from a tuck.
    static kit::MoveArt airBlow(int length, std::vector<kit::Strike> strikes, const kit::Pose& hit);
    // A gathering of the storm (an aura round the figure) over `length` frames.
    static kit::MoveArt charge(int length, uint32_t color = 0);
    // A long sequence: its keys, hit boxes and marks as given.
    static kit::MoveArt sequence(std::vector<std::pair<int, kit::Pose>> keys, std::vector<kit::Strike> strikes = {},
                                 std::vector<kit::Mark> marks = {});
    static kit::MoveArt guard();
    static kit::MoveArt hurt();
    static kit::MoveArt knocked();
    static kit::MoveArt lying();
    static kit::MoveArt rise();
    static kit::MoveArt land();
    static kit::MoveArt jump();
    static kit::MoveArt intro();
    static kit::MoveArt win();
    static kit::MoveArt lose();
};

}  // namespace wallCrashFighter
