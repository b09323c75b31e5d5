#pragma once
// The dart ("dk") of the back leap of "砍3": it flies forward and down, loops its flight
// ("飞行") and stops with a shake where it lands ("落地"). It deals no damage.
#include "AttackClip.h"

namespace intangibleFighter {

struct DartClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::DartClip")
    DartClip();
};

}  // namespace intangibleFighter
