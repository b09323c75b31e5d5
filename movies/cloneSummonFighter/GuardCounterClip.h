#pragma once
// The counter up-super's hold (`gdwi`, launched at the opponent without gravity): from
// frame 1 it holds the owner's current target at its child "mc" on every logic tick, with
// a shake from 5 to 22; its boxes strike as "bz", "sbs2" and "sbs3". It has no removal of
// its own: it leaves at its second-to-last frame, letting the target go.
#include "AttackClip.h"
#include "ClipCarry.h"

namespace cloneSummonFighter {

class GuardCounterClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::GuardCounterClip")
    GuardCounterClip();

    static constexpr int FRAMES = 50;

private:
    kit::ClipCarry hold_{*this};
};

}  // namespace cloneSummonFighter
