#pragma once
// An attack clip of a fighter (or of an assist): a clip the character clip places and
// hands to the engine with `addAttacker`. It keeps the controller the engine wraps it
// with in `$attacker_ctrler` (hook `setAttackerCtrler`); frame 1 does nothing, its
// drawing and its hit boxes start on frame 2, and its scripts reach the controller and
// the owner's controllers through `attacker` (AttackerCalls). The vocabulary is quiet: a
// clip that was never handed to the fight (a move that could not pay for it) stands as a
// picture for its frame, and its steps do nothing.
//
//   struct Bone : kit::AttackClip {
//       Bone() : AttackClip(20) {
//           at(2, attacker.endAct());
//           at(14, attacker.effect.startShake(0, 1));
//           strike("gtatm", 4, 12, 40, 60);
//       }
//   };
#include "AttackerCalls.h"
#include "DrawnClip.h"

namespace kit {

class AttackClip : public DrawnClip {
public:
    explicit AttackClip(int totalFrames);

protected:
    const AttackerCalls attacker{*this, "$attacker_ctrler", true};
};

}  // namespace kit
