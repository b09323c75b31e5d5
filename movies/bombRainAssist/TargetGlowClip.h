#pragma once
// The target glow painted on the ground of the drop zone, beneath everything else of the
// marshal's: on its first frame it moves itself behind its parent's other children, and
// under a root turned to face left (horizontal scale -1) it takes the scale -2, so that
// it reads the same way round, twice as wide. It is an attack clip that nothing launches.
#include "AttackClip.h"

namespace bombRain {

struct TargetGlowClip : kit::AttackClip {
    RT_CLASS("bombRainAssist::TargetGlowClip")
    TargetGlowClip();
};

}  // namespace bombRain
