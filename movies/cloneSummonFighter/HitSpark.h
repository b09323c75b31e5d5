#pragma once
// The hit spark `hitEE` of the character clip's `hitE` ("hit", no gravity): put once at
// the opponent, 20 px ahead along its facing and 30 px up.
#include "AttackClip.h"

namespace cloneSummonFighter {

class HitSpark : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::hitEE")
    HitSpark();
};

}  // namespace cloneSummonFighter
