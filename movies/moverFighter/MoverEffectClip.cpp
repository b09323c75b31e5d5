#include "MoverEffectClip.h"

#include <algorithm>

#include "MoverLook.h"
#include "rt/Random.h"

namespace moverFighter {

MoverEffectClip::MoverEffectClip(Effect o) : AttackClip(o.frames) {
    for (const auto& [frame, name] : o.labels) label(frame, name);
    // The stone picture: a number drawn from 0 to 9, kept in `back`, and that frame held (0
    // shows frame 1). It has no scripts that reach a controller, so it never lets itself
    // cross the stage's edges.
    if (o.randomStill) {
        at(1, [this] {
            const int back = static_cast<int>(10 * rt::random());
            set("back", back);
            gotoAndStop(std::max(1, back));
        });
    } else {
        at(1, attacker.setCrossMap(true));
    }
    if (o.endsAct) at(1, attacker.endAct());
    if (o.toBack) at(1, toBack());
    if (o.shine) at(1, attacker.effect.shine(0xFFFFFF));
    if (o.velocity) at(o.moveOn, attacker.move((*o.velocity)[0], (*o.velocity)[1]));
    if (o.touchFloor) at(o.touchFloorOn, attacker.setTouchFloor(*o.touchFloor));
    if (o.hitTarget) at(o.hitTargetOn, attacker.setHitTarget(o.hitTarget->first, o.hitTarget->second));
    if (o.catchHit) at(o.catchOn, kit::when(attacker.justHit(*o.catchHit), attacker.gotoAndPlay("吸到")));
    if (o.endActOn) at(o.endActOn, attacker.endAct());
    for (const auto& s : o.shakes) at(s.frame, attacker.effect.shake(s.x, s.y));
    for (int f : o.damps) at(f, attacker.damping(o.damping[0], o.damping[1]));
    for (int f : o.removes) at(f, attacker.removeSelf());
    for (const auto& b : o.boxes) hitBox(b.id, b.from, b.to, b.area);
    const uint32_t color = o.color ? o.color : MoverLook::pullColor;
    art.mark({.kind = o.mark, .from = 1, .to = o.frames, .x = 0, .y = -50, .size = o.size, .color = color});
}

}  // namespace moverFighter
