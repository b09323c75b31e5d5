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
//
// A missile that strikes once takes its box off when it has: `strikesOnce(box)` on the
// frames the box stands (`during(3, 9, strikesOnce("j4"))`), so that an opponent its hit
// pushes along beside it is not struck again each time the hit gap runs out.
//
// A clip the art places on the character clip may hand itself to the fight instead:
// `registerSelf()` asks the action machine of the root two display parents up to add it
// under its own instance name (gravity off unless the launch says otherwise); the engine
// then moves it into the fight's player layer and hands it its controller. A clip made on
// no parent (as the check builds each placed child), or one a move frame has already
// handed to the fight, asks nothing.
#include "AttackerCalls.h"
#include "DrawnClip.h"
#include "Effect.h"
#include "Launch.h"

namespace kit {

class AttackClip : public DrawnClip {
public:
    explicit AttackClip(int totalFrames);

protected:
    Step registerSelf(const Launch& launch = {.gravity = false}) const;
    // Handed to the fight and still in it: the engine's controller came and the clip stands
    // in the fight's layer, which the fight takes it out of when the clip leaves. A clip's
    // stage-frame listeners outlive that, so a watch that should end with the clip asks this.
    Test inFight() const;
    // Lays the options' steps, hit boxes and marks out on this clip's table: all of an
    // EffectClip, the strikes of a clip of another kind (a cool-down that also hits).
    void lay(const Effect& options);

    const AttackerCalls attacker{*this, "$attacker_ctrler", true};

    // An afterimage trail of the clip's own display, tinted by the colour offsets (the
    // fight's effects draw it behind the sprites), and its end; quiet off the fight.
    Step trail(int r, int g, int b);
    Step endTrail();
    // Gravity on or off for the clip's own attack sprite; the sprite put on the stage's floor
    // line. Both quiet off the fight.
    Step ownGravity(bool on);
    Step toFloorLine();
    // The hit box child `box` taken off the clip once the owner's opponent is hurt by the
    // hit it names (the owner's `justHit`); it stays off for the rest of its span.
    Step strikesOnce(const std::string& box);

private:
    // The action machine of the fighter root that holds the character clip holding this one.
    const EngineRef holderRoot_;
    const EngineRef holder_;
};

}  // namespace kit
