/*
 * Builds a flying strike from its options and shares the flight between two boxes, one for each
 * attack.
 */
#include "RushClip.h"

#include <algorithm>

#include "ShieldLook.h"

namespace shieldFighter {

using kit::Mark;

RushClip::RushClip(Rush o) : AttackClip(o.frames ? o.frames : o.endActOn + 3) {
    const int last = o.frames ? o.frames : o.endActOn + 3;
    if (o.speed) at(2, attacker.move(o.speed, 0));
    if (o.shakes) {
        at(2, attacker.effect.shake(0, 1));
        during(3, o.brakeOn - 2, attacker.effect.shake(0, 1));
        at(o.brakeOn, attacker.effect.shake(3, 6));
    }
    if (o.brakeOn) at(o.brakeOn, attacker.damping(2, 0));
    at(o.endActOn, attacker.endAct());
    // An endActOn of 20 with no frames set gives last 23 and split 10: the first box covers frames
    // 2 to 10, the second 11 to 21. The lower limits keep either box from ending before it starts.
    const int split = std::max(3, o.endActOn / 2);
    hitBox(o.boxes.first, 2, split, {-50, -110, 110, 100});
    hitBox(o.boxes.second, split + 1, std::max(split + 1, last - 2), {-60, -130, 130, 120});
    art.mark({.kind = Mark::Kind::Slash, .from = 2, .to = last - 1, .x = 20, .y = -60, .size = 90, .color = ShieldLook::crimsonColor});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = last - 1, .x = -30, .y = -40, .size = 60, .color = ShieldLook::bronzeColor});
}

}  // namespace shieldFighter
