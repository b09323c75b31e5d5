#pragma once
// The first rush's wind (`skill2Wind` of the character clip): it hands itself to the fight on
// frame 1 and may leave the stage; no further script, it leaves on its second-to-last frame.
#include "AttackClip.h"

namespace shieldPuppetFighter {

class SkillTwoClip : public kit::AttackClip {
public:
    RT_CLASS("shieldPuppetFighter::SkillTwoClip")
    SkillTwoClip();
};

}  // namespace shieldPuppetFighter
