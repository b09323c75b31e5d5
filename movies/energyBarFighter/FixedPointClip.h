#pragma once
// The fixed-point clip `hb2` of the pin: it hands itself to the fight on frame 1 (and
// "定身" launches it too; one registration results). From frame 7 on, on every stage frame,
// the opponent stands on the clip's own sprite, 5 lower, whatever knock-back the pin's
// hits give it; from frame 8 the owner-label watch sends the clip to "黑棒结束" (111)
// while the fighter shows "超必杀2", "上必杀", "砍4" or "聚岩天核"; frame 111 stops both.
#include "AttackClip.h"
#include "Watch.h"

namespace energyBarFighter {

class FixedPointClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::FixedPointClip")
    FixedPointClip();

private:
    kit::Watch pin;
    kit::Watch ownerLabels;
};

}  // namespace energyBarFighter
