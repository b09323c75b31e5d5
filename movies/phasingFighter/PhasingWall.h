#pragma once
// The walls of the wall crash (`wall1`, `wall2`, `wall3`), made by the character clip when
// an opponent launched by "k11", "k10", "k1P" or "kkk" reaches a side of the stage while
// still hurt: the kit's crash wall in bark, clearing `hwall` on its frame 36 (37 for
// `wall2`). It knocks the opponent down off the wall: `wall1` "k12atm" against the facing,
// `wall2` "k120atm" along it, `wall3` "qiang".
#include "CrashWallClip.h"

namespace phasingFighter {

class PhasingWall : public kit::CrashWallClip {
public:
    RT_CLASS("phasingFighter::PhasingWall")
    PhasingWall() : PhasingWall(1) {}
    // `kind` 1 to 3, as the root's `hwall` arms it.
    explicit PhasingWall(int kind);
};

template <int Kind>
struct PhasingWallOf : PhasingWall {
    PhasingWallOf() : PhasingWall(Kind) {}
};

}  // namespace phasingFighter
