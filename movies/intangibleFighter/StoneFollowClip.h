#pragma once
// The follow-up of "砍6"'s stone hit (`ss`): an attack clip kept on the opponent, 35 px
// above its feet, that shows the stone shards closing round it for 16 frames and does no
// hit of its own.
#include "AttackClip.h"

namespace intangibleFighter {

class StoneFollowClip : public kit::AttackClip {
public:
    RT_CLASS("intangibleFighter::StoneFollowClip")
    StoneFollowClip();
};

}  // namespace intangibleFighter
