#pragma once
// The reward of a perfect dodge ("xuxi1", kit::Veil): an attack clip behind every sprite
// whose frame 2 shines the screen red and nearly stops the fight (the fight's effect
// controller slows it `slowRate` times for `slowMs`), under a glow around the fighter; the
// engine ends it at its end.
#include "AttackClip.h"
#include "Veil.h"

namespace kit {

class VeilRewardClip : public AttackClip {
public:
    RT_CLASS("kit::VeilRewardClip")
    VeilRewardClip() : VeilRewardClip(VeilReward{}) {}
    explicit VeilRewardClip(const VeilReward& reward);
};

}  // namespace kit
