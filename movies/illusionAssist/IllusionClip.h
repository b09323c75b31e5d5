#pragma once
// The illusion the dancer casts on the target: a ring of mirror veils that rides above
// the target's head, dazing it with harmless touches.
#include "AttackClip.h"

namespace illusion {

struct IllusionClip : kit::AttackClip {
    RT_CLASS("illusionAssist::IllusionClip")
    IllusionClip();
};

}  // namespace illusion
