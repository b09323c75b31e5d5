#pragma once
// The super's stone golem ("mr", no gravity): behind every sprite, shaking the screen on 2
// and on 30 with a flash; its fists strike as "bs0" to "bs3".
#include "AttackClip.h"

namespace cloneSummonFighter {

class GolemStrikeClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::GolemStrikeClip")
    GolemStrikeClip();
};

}  // namespace cloneSummonFighter
