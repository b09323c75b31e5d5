#pragma once
// The counter stance's clip `sumc1_31` (`sumc`): a ring about the fighter that loops on
// "循环" while its owner's character clip shows "招2", "招2_loop" or "招2纽带" (watched on
// every stage frame from frame 1), vanishes through "消失" (removed on frame 28) on the
// first stage frame it shows none of them, and after each "触发" of a capture returns to
// "循环" on frame 37.
#include "AttackClip.h"
#include "Watch.h"

namespace teleportFighter {

class CounterStanceClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::CounterStanceClip")
    CounterStanceClip();

private:
    void suFrameCheck();

    kit::Watch check_{*this, [this] { suFrameCheck(); }};
    const kit::Test inStance_ = attacker.ownerFighter.selfShows({"招2", "招2_loop", "招2纽带"});
};

}  // namespace teleportFighter
