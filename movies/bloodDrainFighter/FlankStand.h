#pragma once
// The stand that appears beside the opponent at the end of the rise and drop (`XV_43`,
// instance "XV"): on its first frame it stands 80 behind and 20 above the opponent, free to
// cross the stage's edges. No hit box.
#include "AttackClip.h"

namespace bloodDrainFighter {

class FlankStand : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::FlankStand")
    FlankStand();

    static constexpr int totalFrames = 30;
};

}  // namespace bloodDrainFighter
