#pragma once
// The fading trail of the rush (`bsx` of the character clip, class `八脉骁穿锋_263`): an
// attack clip without hit boxes that takes itself out of the fight on frame 30.
#include "AttackClip.h"

namespace gateFighter {

class PierceFadeClip : public kit::AttackClip {
public:
    RT_CLASS("gateFighter::PierceFadeClip")
    PierceFadeClip();
};

}  // namespace gateFighter
