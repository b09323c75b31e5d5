#pragma once
// A burst of the stand's light (`II_10`, instance "shine"): each launch shows one of two
// forms with even chance, the first to frame 12, "B" to frame 29.
#include "AttackClip.h"

namespace bloodDrainFighter {

class BloodBurst : public kit::AttackClip {
public:
    RT_CLASS("bloodDrainFighter::BloodBurst")
    BloodBurst();

    static constexpr int totalFrames = 31;
};

}  // namespace bloodDrainFighter
