/*
 * Drags the opponent to a point above the clip, then fixes him there while the hits land. Two
 * watches share that work in turn, both reading the point from the clip's own sprite on each run.
 * The first two boxes fall in the pull and the last two in the hold.
 */
#include "GravityPullClip.h"

#include "EnergyLook.h"
#include "GameSprites.h"
#include "rt/Sprite.h"

namespace energyBarFighter {

using kit::Mark;

// On false the outputs stay unset, so callers must test the result before using them. With the
// sprite at (300, 400) the point is (300, 310); the facing has no effect while hexX is 0.
bool GravityPullClip::point(double& px, double& py) const {
    auto own = kit::sprites::own(*this);
    if (!own) return false;
    px = own->x() + hexX * scaleX;
    py = own->y() + hexY;
    return true;
}

GravityPullClip::GravityPullClip()
    : AttackClip(195),
      pullHandler(*this,
                  [this] {
                      auto target = std::dynamic_pointer_cast<qarn::IGameSprite>(attacker.ownerFighter.targetSprite.resolve());
                      double px, py;
                      if (!target || !point(px, py)) return;
                      // From 100 away the first step is 8, leaving 92; the second is (8 + 73.6) *
                      // 0.1 = 8.16. The small factor keeps this a slow drag.
                      vx = (vx + (px - target->x()) * 0.8) * 0.1;
                      vy = (vy + (py - target->y()) * 0.8) * 0.1;
                      target->x(target->x() + vx);
                      target->y(target->y() + vy);
                  }),
      holdHandler(*this, [this] {
          // The pull accepts any game sprite, but the hold requires a fighter. The action state
          // goes to whoever the opponent currently targets.
          auto target = kit::sprites::asFighter(kit::sprites::of(attacker.ownerFighter.targetSprite));
          double px, py;
          if (!target || !point(px, py)) return;
          const kit::EngineRef owner(attacker.ownerFighter.targetSprite, "getCurrentTarget");
          if (kit::sprites::asFighter(kit::sprites::of(owner))) owner.put("actionState", 13);
          target->x(px);
          target->y(py);
      }) {
    place(1, 195, "hex", [] { return rt::make<rt::Sprite>(); }).at(hexX, hexY);
    // Clearing the velocity makes a replay of the clip pull from rest.
    at(1, registerSelf(), attacker.move(12, -15), [this] { vx = vy = 0; }, attacker.effect.slowDown(4));
    at(32, attacker.move(0, 0), attacker.effect.startShake(4, 4), pullHandler.start());
    at(75, attacker.effect.endShake());
    at(76, attacker.effect.shake(3, 3));
    // The pull has to end as the hold begins, since both write the opponent's position.
    at(79, pullHandler.stop(), holdHandler.start());
    at(85, attacker.effect.startShake(1, 1));
    at(122, attacker.effect.endShake());
    at({123, 140}, attacker.effect.shake(3, 3));
    at(146, attacker.effect.slowDown(0.5));
    at(150, attacker.effect.shake(5, 7));
    at(157, holdHandler.stop());
    at(187, [this] { kit::sprites::setAlive(kit::sprites::own(*this), false); });
    at(193, attacker.removeSelf());
    hitBox("cbs5atm", 40, 41, {-90, -180, 180, 180});
    hitBox("cbs51atm", 60, 61, {-90, -180, 180, 180});
    hitBox("cbs6atm", 100, 101, {-90, -180, 180, 180});
    hitBox("cbs7atm", 152, 153, {-110, -200, 220, 220});
    art.mark({.kind = Mark::Kind::Orb, .from = 2, .to = 186, .x = hexX, .y = hexY, .size = 46, .color = EnergyLook::violet});
    art.mark({.kind = Mark::Kind::Ring, .from = 32, .to = 156, .x = hexX, .y = hexY, .size = 110, .color = EnergyLook::violet});
    art.mark({.kind = Mark::Kind::Rock, .from = 79, .to = 156, .x = hexX, .y = hexY, .size = 90, .color = EnergyLook::stone});
    art.mark({.kind = Mark::Kind::Blast, .from = 150, .to = 160, .x = hexX, .y = hexY, .size = 140, .color = 0xFFFFFF});
}

}  // namespace energyBarFighter
