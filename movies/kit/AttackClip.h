#pragma once
// An attack clip of a fighter: a clip its character clip places and hands to the engine
// with `addAttacker`. It keeps the controller the engine wraps it with in
// `$attacker_ctrler` (hook `setAttackerCtrler`); frame 1 does nothing, its drawing and
// its hit boxes start on frame 2, and its scripts reach the controller through `attacker`
// and the fighter's effects through `effect`.
//
//   struct Bone : kit::AttackClip {
//       Bone() : AttackClip(20) {
//           at(2, endAct());
//           strike("gtatm", 4, 12, 40, 60);
//       }
//   };
#include "DrawnClip.h"
#include "EffectCalls.h"
#include "EngineRef.h"

namespace kit {

class AttackClip : public DrawnClip {
public:
    explicit AttackClip(int totalFrames);

protected:
    // No longer a threat for the computer opponent to guard against. Both steps do nothing
    // in a clip that was never handed to the fight.
    Step endAct() const;
    // Its own velocity, along its facing.
    Step move(double vx, double vy) const;

    EngineRef attacker{*this, "$attacker_ctrler"};
    EffectCalls effect{EngineRef(attacker, "effect")};
};

}  // namespace kit
