#pragma once
// The air super's strike clip `掣星印mc_42` (`wimc`): it may leave the stage, trails red-orange
// from frame 1 to 71 and stays where it was added while its cuts "kibs1" and "kibs2" flash
// about it over the fighter's nine blinks (its frames 16 to 56).
#include "AttackClip.h"

namespace teleportFighter {

class StrikeClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::StrikeClip")
    StrikeClip();
};

}  // namespace teleportFighter
