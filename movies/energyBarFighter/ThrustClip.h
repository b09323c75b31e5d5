#pragma once
// A short forward thrust that hands itself to the fight on frame 1 and moves at its speed
// with damping 1 until frame 5: the fast thrust (30) of the second grab stage's dash and
// the rod thrust (15) of the rod throw.
#include "AttackClip.h"

namespace energyBarFighter {

class ThrustClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::ThrustClip")
    explicit ThrustClip(double speed);
};

}  // namespace energyBarFighter
