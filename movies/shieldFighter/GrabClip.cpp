/*
 * Builds a grabbing wave from its options: a travelling checker box which, on contact, sends the
 * clip past its own exit at frame 27 and into the catch, where the owner's hits are spread out.
 */
#include "GrabClip.h"

#include "ShieldLook.h"

namespace shieldFighter {

using kit::Mark;
using L = ShieldLook;

GrabClip::GrabClip(Grab o) : AttackClip(o.removeOn + 6) {
    labels({{28, "hit"}});
    at(3, attacker.move(o.speed, 0), attacker.setHitTarget(o.checker, "hit"));
    at(27, attacker.removeSelf());
    at(30, attacker.damping(5, 0));
    if (o.shakesOnBrake) at(30, attacker.effect.shake(0, 1));
    during(31, o.shakeTo, attacker.effect.shake(0, 1));
    at(o.shakeTo + 2, attacker.effect.shake(3, 6));
    at(o.removeOn, attacker.removeSelf());
    at(o.removeOn + 3, attacker.endAct());
    // Closes at 26, one frame before a clip that touched nothing leaves.
    hitBox(o.checker, 3, 26, {-50, -90, 100, 90});
    // The hits follow each other over the catch: the first at once, the last at its end.
    const int span = (o.removeOn - 30) / static_cast<int>(o.hits.empty() ? 1 : o.hits.size());
    // With removeOn 54 and two hits the span is 12, so the boxes cover frames 29 to 35 and 41 to
    // 47. An empty list divides by 1 and adds no box.
    for (size_t i = 0; i < o.hits.size(); ++i) {
        const int from = 29 + static_cast<int>(i) * span;
        hitBox(o.hits[i], from, from + span / 2, {-70, -130, 140, 130});
    }
    art.mark({.kind = Mark::Kind::Wind, .from = 3, .to = 26, .x = 0, .y = -50, .size = 70, .color = L::bronzeColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 28, .to = o.removeOn, .x = 0, .y = -60, .size = 110, .color = L::bronzeColor});
    art.mark({.kind = Mark::Kind::Spark, .from = 30, .to = o.removeOn, .x = 0, .y = -60, .size = 80, .color = L::crimsonColor});
}

}  // namespace shieldFighter
