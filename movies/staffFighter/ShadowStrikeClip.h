#pragma once
// An ink slash of the ultimate ("ds", "ds2"), placed on the opponent: drawn only, with no
// script; the engine removes it at its second-to-last frame.
#include "AttackClip.h"

namespace staffFighter {

struct ShadowStrikeClip : kit::AttackClip {
    RT_CLASS("staffFighter::ShadowStrikeClip")
    explicit ShadowStrikeClip(double angle = 30);
};

}  // namespace staffFighter
