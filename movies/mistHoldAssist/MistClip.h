#pragma once
// The mist (`wu`) the cloud-walker trails: a bank of fog rolling out where it was breathed,
// with a tremor of the ground as it lands.
#include "AttackClip.h"

namespace mistHold {

struct MistClip : kit::AttackClip {
    RT_CLASS("mistHoldAssist::MistClip")
    MistClip();
};

}  // namespace mistHold
