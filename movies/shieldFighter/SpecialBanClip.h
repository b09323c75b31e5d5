#pragma once
// The cool-down clip (`cd`): special 1 stays closed on every stage frame for the clip's
// first 897 frames (about thirty seconds), also right after the fighter returns to
// neutral; the next return to neutral after that opens it again.
#include "CoolDownClip.h"

namespace shieldFighter {

struct SpecialBanClip : kit::CoolDownClip {
    RT_CLASS("shieldFighter::cd")
    SpecialBanClip();
};

}  // namespace shieldFighter
