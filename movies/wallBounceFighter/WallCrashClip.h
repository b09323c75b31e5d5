#pragma once
// The wall crash (`WallMN`, and `WallMN2` in the second colour) that the wall-crash watch
// adds as "wall" and launches on the opponent: frame 2 puts it on the opponent's current
// position again (nothing without one: it keeps its launch position), frame 4 shakes the
// screen (3, 3) and flashes it white through the owner's effects, with no slow motion,
// frame 8 ends the owner's held shake and frame 25 its attacking flag. It has no hit box.
#include <cstdint>

#include "WallClip.h"

namespace wallBounceFighter {

class WallCrashClip : public kit::WallClip {
public:
    RT_CLASS("wallBounceFighter::WallCrashClip")
    explicit WallCrashClip(uint32_t color);
};

}  // namespace wallBounceFighter
