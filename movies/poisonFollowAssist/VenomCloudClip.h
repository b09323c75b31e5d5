#pragma once
// The venom cloud (`bsmc`) that clings to the opponent: a sting of `atm3` as it settles,
// then the venom `atm2` again and again. A drawn clip with no script of its own.
#include "DrawnClip.h"

namespace poisonFollow {

struct VenomCloudClip : kit::DrawnClip {
    RT_CLASS("poisonFollowAssist::VenomCloudClip")
    VenomCloudClip();
};

}  // namespace poisonFollow
