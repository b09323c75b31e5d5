#pragma once
// The clip the third special and the up-super launch ("TIMEHALTED"): a gold ring of
// stilled time that spreads round the fighter with a flash and fades. It holds nothing and
// raises no flag; the knives and the dash read the time-stop flags of the roots only.
#include "AttackClip.h"

namespace standRivalFighter {

class RivalTimeClip : public kit::AttackClip {
public:
    RT_CLASS("standRivalFighter::RivalTimeClip")
    RivalTimeClip();
};

}  // namespace standRivalFighter
