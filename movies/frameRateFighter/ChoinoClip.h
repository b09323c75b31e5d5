#pragma once
// The hollow (`choino`, placed as `hollow`): a violet void holding the hit box `hollow`
// that may leave the stage and flies forward at 25 px a frame; its frame 770 gives the fight
// its music back (the branching super that adds it paused it and resumes it nowhere else).
#include "AttackClip.h"

namespace frameRateFighter {

class ChoinoClip : public kit::AttackClip {
public:
    RT_CLASS("frameRateFighter::ChoinoClip")
    ChoinoClip();
};

}  // namespace frameRateFighter
