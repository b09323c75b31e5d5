#pragma once
// The smoke burst `sw` (ban_64) the moves send out: its stun "swatm" as it bursts, the
// lift "sw1atm" and the shuriken "tk1atm" after; on frames 61 and 75 it shows the
// opponent again and lets the fighter push again (crossing off), which ends a hiding that
// a move cut short left behind; it leaves on frame 72 ("lop" is frame 74).
#include "AttackClip.h"

namespace phasingFighter {

class BanClip : public kit::AttackClip {
public:
    RT_CLASS("phasingFighter::BanClip")
    BanClip();

private:
    kit::Step opponentBack() const;
};

}  // namespace phasingFighter
