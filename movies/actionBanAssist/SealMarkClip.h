#pragma once
// The seal (`buffEffect`) that rides on the opponent while the ban holds: rings of chain
// light, no hit of its own.
#include "DrawnClip.h"

namespace actionBan {

struct SealMarkClip : kit::DrawnClip {
    RT_CLASS("actionBanAssist::SealMarkClip")
    SealMarkClip();
};

}  // namespace actionBan
