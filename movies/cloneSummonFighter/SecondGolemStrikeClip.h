#pragma once
// The enhanced super's second golem ("mr2", no gravity): behind every sprite; its fists
// strike as "bs0" and "bs4".
#include "AttackClip.h"

namespace cloneSummonFighter {

class SecondGolemStrikeClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::SecondGolemStrikeClip")
    SecondGolemStrikeClip();
};

}  // namespace cloneSummonFighter
