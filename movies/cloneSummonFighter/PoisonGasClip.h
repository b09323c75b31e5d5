#pragma once
// The poison gas the carrying super leaves on the opponent (launched as "poison", kept on
// the opponent 8 px above it): frame 6 slows the owner's current target by 5 speed for 5
// seconds, frames 7 to 157 take 0.5 HP from it on every animation tick (a direct loss
// after its defence, no hit), and frame 158 takes the gas out of the fight. A frame whose
// target is no fighter does nothing.
#include "AttackClip.h"

namespace cloneSummonFighter {

class PoisonGasClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::PoisonGasClip")
    PoisonGasClip();

private:
    const kit::EngineRef targetBuffs_{attacker.ownerFighter.targetSprite, "getBuffCtrl"};
    const kit::EngineRef targetFighter_{attacker.ownerFighter.target, "$fighter_ctrler"};
};

}  // namespace cloneSummonFighter
