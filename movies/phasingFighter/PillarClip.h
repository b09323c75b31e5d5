#pragma once
// The wood pillar `hr3` (gghhgfg) the specials and supers raise: behind every sprite from
// frame 2, its attacking flag off on frame 84.
#include "AttackClip.h"

namespace phasingFighter {

class PillarClip : public kit::AttackClip {
public:
    RT_CLASS("phasingFighter::PillarClip")
    PillarClip();
};

}  // namespace phasingFighter
