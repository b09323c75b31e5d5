#pragma once
// The art of the wall-crash fighter's moves, one MoveArt a move of its character clip,
// counted from the move's first frame: key poses from WallCrashLook, the hit boxes struck
// from the blade, the fist or the foot of the pose, and the storm's marks. A blow is a
// wind-up, its strike poses held over each hit box's span and the way back to the stance;
// `held`, `blow`, `airBlow`, `charge` and `sequence` come from its blow look.
#include "BlowSet.h"
#include "CharacterClip.h"
#include "StrikeSet.h"

namespace wallCrashFighter {

struct WallCrashMoves : kit::BlowMoves<WallCrashMoves> {
    // The hit boxes of its strikes on their joints, at its own sizes.
    static const kit::StrikeSet box;
    // Hit boxes of the blade's sweep (out from the fist), the front fist and the front foot.
    static kit::Strike blade(const char* id, int from, int to, double w = 96, double h = 70);
    // Storm slashes over its blows, the storm's aura round a gathering.
    static kit::BlowLook blowLook();

    static kit::MoveArt stand();
    static kit::MoveArt ease();
    static kit::MoveArt walk();
    static kit::MoveArt run();
    static kit::MoveArt dash();
    static kit::MoveArt backStep();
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
