#pragma once
// A smoke held on the opponent: with `stick` it moves onto the opponent on each of
// frames 1 to 13 and leaves at frame 15 (the dark bursts' smoke `烟雾1` to `烟雾4`);
// without, frame 1 puts it at the opponent's x, 10 above its foot line, and it plays to
// its engine end.
#include <cstdint>

#include "AttackClip.h"

namespace batFighter {

struct BatTargetClip : kit::AttackClip {
    RT_CLASS("batFighter::batTargetStickClip")
    BatTargetClip() : BatTargetClip(true, 0x1A0C2C) {}
    BatTargetClip(bool stick, uint32_t color);
};

}  // namespace batFighter
