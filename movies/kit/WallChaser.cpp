/*
 * Waits for the opponent to touch a side and then jumps over the removal frame into the crash, so
 * the timeline holds two endings: leaving on 38, or the impact from 40 on.
 */
#include "WallChaser.h"

#include "interfaces/BaseGameSprite.h"

namespace kit {

WallChaser::WallChaser(Chase o)
    : AttackClip(o.frames), wallWatch_(*this, [this] {
          auto target = std::dynamic_pointer_cast<qarn::BaseGameSprite>(attacker.ownerFighter.targetSprite.resolve());
          if (!target || !target->getIsTouchSide()) return;
          // Stopped first, since an opponent still touching the side on the next stage frame would
          // send the clip back to "hit".
          wallWatch_.on(false);
          attacker.stopFollowTarget()();
          attacker.gotoAndPlay("hit")();
      }) {
    labels({{39, "hit"}});
    jumpsTo("hit");
    at(1, attacker.setCrossMap(false), when([this] { return attacker.ref().resolve() != nullptr; }, wallWatch_.start()));
    // Leaving without a crash ends the watch too: it must not outlive its controller.
    at(38, wallWatch_.stop(), attacker.removeSelf());
    at(40, o.impact.on(attacker.effect));
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 37, .x = 0, .y = -60, .size = 70, .color = o.color});
    art.mark({.kind = Mark::Kind::Blast, .from = 40, .to = o.frames, .x = 0, .y = -60, .size = 120, .color = o.color});
    art.underMark({.kind = Mark::Kind::Crack, .from = 40, .to = o.frames, .x = 0, .y = -60, .size = 130, .angle = 90, .color = 0xE8E0D0});
    if (o.hitBox) hitBox(*o.hitBox, 40, 43, {-50, -130, 100, 130});
}

}  // namespace kit
