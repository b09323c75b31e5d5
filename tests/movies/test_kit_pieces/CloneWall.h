#pragma once
#include "WallClip.h"

namespace kitpieces {

// A wall the character clip's art places, which hands itself to the fight.
struct CloneWall : kit::WallClip {
    RT_CLASS("test.kitpieces::cloneWall")
    CloneWall();
};

}  // namespace kitpieces
