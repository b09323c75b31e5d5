#pragma once
// A wall of the wall crash (`wall1`, `wall2`), made by the character clip when an opponent
// blasted by "k11" or "k10" reaches a side of the stage still hurt: the kit's crash wall,
// clearing `hwall` on its frame 36 (`wall1`) or 37 (`wall2`), knocking the opponent down
// off the wall: "k12atm" against the fighter's facing, "k120atm" along it.
#include "CrashWallClip.h"

namespace intangibleFighter {

enum class WallSide { Back, Front };

class CrashWall : public kit::CrashWallClip {
public:
    RT_CLASS("intangibleFighter::CrashWall")
    CrashWall() : CrashWall(WallSide::Back) {}
    explicit CrashWall(WallSide side);
};

// One side as a symbol class of its own (`wall1`, `wall2`).
template <WallSide S>
struct CrashWallOf : CrashWall {
    CrashWallOf() : CrashWall(S) {}
};

}  // namespace intangibleFighter
