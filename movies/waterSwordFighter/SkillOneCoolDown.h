#pragma once
// The skill-1 cool-down (`ban`), added by skill 1 on its first frame: from its frame 2 to
// its frame 100 it closes the owner's skill-1 slot on every stage frame (so a chain window
// that opens skill 1 meanwhile lets nothing start), on frame 100 it reopens skill 1 under
// "砍技1" when the owner stands, else the next return to neutral does; frame 101 clears
// its attacking flag.
#include "CoolDownClip.h"

namespace waterSwordFighter {

class SkillOneCoolDown : public kit::CoolDownClip {
public:
    RT_CLASS("waterSwordFighter::SkillOneCoolDown")
    SkillOneCoolDown();
};

}  // namespace waterSwordFighter
