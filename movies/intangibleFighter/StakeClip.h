#pragma once
// The wood stake ("WoodWJ") of the wood skill, the kit's wood stake in the intangible
// fighter's bark and wood colours.
#include "WoodStake.h"

namespace intangibleFighter {

class StakeClip : public kit::WoodStake {
public:
    RT_CLASS("intangibleFighter::StakeClip")
    StakeClip();
};

}  // namespace intangibleFighter
