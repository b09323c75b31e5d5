/*
 * Stops the fight around a clip that keeps playing: hold() ties the pause to the clip's own
 * stepping, so that both begin and end together, whether a frame or the removal listener calls it.
 */
#include "GuardCrashClip.h"

#include "FightSteps.h"
#include "GuardCrushLook.h"
#include "rt/Event.h"

namespace guardCrushFighter {

using K = kit::Mark::Kind;
using L = GuardCrushLook;

GuardCrashClip::GuardCrashClip()
    : AttackClip(17), dd(*this, [this] { selfStep(); }),
      taken_([this](rt::Event& e) {
          // REMOVED bubbles up from children as well, so the target is compared; a mark being
          // taken off must not end the hold.
          if (e.target().get() == this) hold(false);
      }) {
    const kit::Step onOpponent = attacker.moveToTarget(10, -30);
    const kit::Step red = attacker.effect.shine(0xFF0000);
    during(1, 15, onOpponent);
    at(1, kit::when(inFight(), crushable.set(false), watching.set(false)), attacker.effect.shake(5, 3), attacker.effect.slowDown(0.5),
       red, red, red, red, red, red);
    at(pauseFrom, [this] { hold(true); });
    at(resumeOn, [this] { hold(false); });
    lay({.frames = 17,
         .marks = {{.kind = K::Crack, .from = 1, .to = 15, .size = 120, .color = L::crimson},
                   {.kind = K::Blast, .from = 1, .to = 9, .size = 150, .color = L::ember},
                   {.kind = K::Shards, .from = 3, .to = 15, .size = 130, .color = L::steel}}});
    addEventListener(rt::Event::REMOVED, taken_);
}

void GuardCrashClip::selfStep() {
    // While the logic stands still this brings the clip to frame 13, whose hold(false) switches
    // the stepping off again.
    if (currentFrame() < totalFrames()) nextFrame();
}

void GuardCrashClip::hold(bool on) {
    // A repeated call does nothing, so a removal after frame 13 does not resume the fight a second
    // time.
    if (on == holding_) return;
    holding_ = on;
    dd.on(on);
    (on ? kit::fight::pause() : kit::fight::resume())();
}

}  // namespace guardCrushFighter
