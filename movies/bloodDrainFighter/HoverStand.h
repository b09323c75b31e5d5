#pragma once
// The stand hovering above the opponent (`XII_41`, instance "XII"): it follows the
// opponent 90 behind and 120 above it, and strikes with the ultimate record "sbs", its
// form "A" in a time stop and "B" outside one.
#include "AttackClip.h"

namespace bloodDrainFighter {

class HoverStand : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::HoverStand")
    HoverStand();

    static constexpr int totalFrames = 46;
};

}  // namespace bloodDrainFighter
