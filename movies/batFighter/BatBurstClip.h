#pragma once
// A launched effect of the bat fighter's moves with no hit of its own (`tzzdatm`,
// `ctzzdatm`, `scatm`, `ywatm` and the like): a shock wave, a slash trail or a gust
// drawn as one shaded shape with a ring or smoke behind it, which the engine steps one
// frame per tick and removes at its end. The hits of those moves are the character
// clip's own boxes.
#include <cstdint>

#include "AttackClip.h"
#include "Mark.h"

namespace batFighter {

struct Burst {
    kit::Mark::Kind kind = kit::Mark::Kind::Blast;
    uint32_t color = 0xFFFFFF;
    double size = 60;
    // Frames of the clip; the engine removes it on the second-to-last.
    int frames = 16;
    double angle = 0;
};

struct BatBurstClip : kit::AttackClip {
    RT_CLASS("batFighter::BatBurstClip")
    explicit BatBurstClip(Burst burst);
};

}  // namespace batFighter
