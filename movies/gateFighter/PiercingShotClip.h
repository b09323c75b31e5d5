#pragma once
// The travelling shot (`XX` of the character clip, class `_8脉骁穿锋复制_75`): it may
// cross the stage's edges (frame 1), sets off at 45 forward and 12 up on frame 7 with its
// contact check armed (its box `sbsatm` meeting a target's body plays "hit", where
// "sbs1" and "sbs2" burst), and is damped by 10 on both axes on frame 37.
#include "AttackClip.h"

namespace gateFighter {

class PiercingShotClip : public kit::AttackClip {
public:
    RT_CLASS("gateFighter::PiercingShotClip")
    PiercingShotClip();
};

}  // namespace gateFighter
