#pragma once
// The diving shuriken ("slj") of the shuriken leap: it dives forward and down, faster from
// frame 7, loops its spin until it lands ("hit"), then slows and plays out.
#include "AttackClip.h"

namespace intangibleFighter {

struct DivingShurikenClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::DivingShurikenClip")
    DivingShurikenClip();
};

}  // namespace intangibleFighter
