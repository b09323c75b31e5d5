#pragma once
// An ink slash of the ultimate ("ds", "ds2"), placed on the opponent: drawn, with the hit
// box of one of the ultimate's cuts over the slash and no script; the engine removes it at
// its second-to-last frame.
#include <string>

#include "AttackClip.h"

namespace staffFighter {

struct ShadowStrikeClip : kit::AttackClip {
    RT_CLASS("staffFighter::ShadowStrikeClip")
    ShadowStrikeClip(const std::string& hitId, double angle);
};

}  // namespace staffFighter
