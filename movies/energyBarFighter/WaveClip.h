#pragma once
// The stone wave `stone` of the portrait super: out of the opponent's targets, it rolls
// forward with two screen shakes (11 with damping 0.12 from frame 12, 5 from 43, standing
// from 55) and leaves the fight on frame 83. Its boxes deal "sbs2", "sbs3", "sbs6" and
// "sbs8".
#include "AttackClip.h"

namespace energyBarFighter {

class WaveClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::WaveClip")
    WaveClip();
};

}  // namespace energyBarFighter
