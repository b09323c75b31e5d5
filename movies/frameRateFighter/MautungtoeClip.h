#pragma once
// The blood fan (`mautungtoe`, placed as `mau`): it may leave the stage and, on frame 1,
// jumps behind and above the opponent (84 px back along its owner's facing, 112 px up).
#include "AttackClip.h"

namespace frameRateFighter {

class MautungtoeClip : public kit::AttackClip {
public:
    RT_CLASS("frameRateFighter::MautungtoeClip")
    MautungtoeClip();
};

}  // namespace frameRateFighter
