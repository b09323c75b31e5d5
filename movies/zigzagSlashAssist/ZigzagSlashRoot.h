#pragma once
// A crimson swordsman who sweeps across the stage and back, cutting all the way, and drops onto the opponent.
#include "AssistRoot.h"

namespace zigzagSlash {

struct ZigzagSlashRoot : kit::AssistRoot {
    RT_CLASS("zigzagSlashAssist::ZigzagSlashRoot")
    ZigzagSlashRoot();
};

}  // namespace zigzagSlash
