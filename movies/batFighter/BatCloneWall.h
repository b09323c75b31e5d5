#pragma once
// `cloneWall`: the wall impact the art places on the character clip, which hands itself to
// the fight on frame 1 and then shakes, flashes and slows the fight.
#include "WallClip.h"

namespace batFighter {

struct BatCloneWall : kit::WallClip {
    RT_CLASS("batFighter::cloneWall")
    BatCloneWall() : WallClip({.registersItself = true}) {}
};

}  // namespace batFighter
