#pragma once
// A bamboo shoot of the first two cuts ("zz1" to "zz3"): it drifts forward at 2 px a
// frame until the engine ends it.
#include "AttackClip.h"

namespace cloneSummonFighter {

class BambooClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::BambooClip")
    BambooClip();
};

}  // namespace cloneSummonFighter
