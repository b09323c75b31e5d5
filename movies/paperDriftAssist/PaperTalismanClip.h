#pragma once
// The drifting talisman (`纸片`): it floats ahead at 5 px a frame brushing with `k1`, is
// stopped dead at its frame 33 and burns with `k2`.
#include "AttackClip.h"

namespace paperDrift {

struct PaperTalismanClip : kit::AttackClip {
    RT_CLASS("paperDriftAssist::PaperTalismanClip")
    PaperTalismanClip();
};

}  // namespace paperDrift
