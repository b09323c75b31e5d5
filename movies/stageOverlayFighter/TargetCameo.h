#pragma once
// The cameo `atker` (the ultimate's `targetCameo`): an attack clip without a hit box that
// jumps beside the opponent on its second frame (120 px along the opponent's facing, 50 px
// above it) and ends attacking on frame 38.
#include "AttackClip.h"

namespace stageOverlayFighter {

struct TargetCameo : kit::AttackClip {
    RT_CLASS("stageOverlayFighter::atker")
    TargetCameo();
};

}  // namespace stageOverlayFighter
