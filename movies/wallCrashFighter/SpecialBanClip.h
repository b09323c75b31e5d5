#pragma once
// The cool-down clip (`cd`): special 1 stays closed on every stage frame for the clip's
// first 27 frames, also right after the fighter returns to neutral; nothing reopens it
// (the next return to neutral does).
#include "CoolDownClip.h"

namespace wallCrashFighter {

struct SpecialBanClip : kit::CoolDownClip {
    RT_CLASS("wallCrashFighter::cd")
    SpecialBanClip();
};

}  // namespace wallCrashFighter
