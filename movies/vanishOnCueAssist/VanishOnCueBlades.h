#pragma once
// The night-shade's thrown blades: a fan of black steel that spins out ahead and bursts.
#include "AttackClip.h"

namespace vanishOnCue {

struct VanishOnCueBlades : kit::AttackClip {
    RT_CLASS("vanishOnCueAssist::VanishOnCueBlades")
    VanishOnCueBlades();
};

}  // namespace vanishOnCue
