#pragma once
// The sand-caller's fall of sand (`sand`): a light dusting that stings, then a heavy
// slab that drives the opponent to the ground.
#include "AttackClip.h"

namespace partnerChoice {

struct SandFallClip : kit::AttackClip {
    RT_CLASS("partnerChoiceAssist::SandFallClip")
    SandFallClip();
};

}  // namespace partnerChoice
