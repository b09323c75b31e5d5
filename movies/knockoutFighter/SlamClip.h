#pragma once
// The finisher's slam ("aa"): an ember orb dropped on the opponent's spot that lifts and
// holds it ("ybs8"), then bursts on the ground and knocks it down ("ybs81"). Frame 68 ends
// its attack.
#include "AttackClip.h"

namespace knockoutFighter {

struct SlamClip : kit::AttackClip {
    RT_CLASS("knockoutFighter::SlamClip")
    SlamClip();
};

}  // namespace knockoutFighter
