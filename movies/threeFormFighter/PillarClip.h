#pragma once
// The falling pillar `zhuzi` of the first form's counter: placed above the opponent, it
// drops at 80 pixels a frame from frame 2, plays "luo" at frame 7 and "di" when it lands;
// its hit boxes `zhuatm` and `zhu1atm` take the attacks "zhu" and "zhu1".
#include "AttackClip.h"

namespace threeFormFighter {

class PillarClip : public kit::AttackClip {
public:
    RT_CLASS("threeFormFighter::PillarClip")
    PillarClip();
};

}  // namespace threeFormFighter
