#pragma once
// The canopy the forest hold sets free (its child "top"): a crown of leaves that blooms
// over the held opponent, strikes nothing, and leaves when the engine ends it.
#include "AttackClip.h"

namespace cloneSummonFighter {

class CanopyClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::CanopyClip")
    CanopyClip();
};

}  // namespace cloneSummonFighter
