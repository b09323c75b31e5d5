#pragma once
// The skill-2 cool-down (`cd2`, launched at the end of the skill-2 chain): skill 2 stays
// closed on every stage frame from the clip's frame 1 to its frame 57 (56 animation ticks),
// also right after the fighter returns to neutral; the next return to neutral after that
// opens it again.
#include "CoolDownClip.h"

namespace englishLabelFighter {

struct SkillTwoCoolDown : kit::CoolDownClip {
    RT_CLASS("englishLabelFighter::JCD_387")
    SkillTwoCoolDown() : CoolDownClip({.slots = {kit::Slot::skill2}, .until = 57}) {}
};

}  // namespace englishLabelFighter
