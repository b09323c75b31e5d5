/*
 * Turns one record of options into scripts, hit boxes and marks on an attack clip's timeline; an
 * option left at its default adds nothing.
 */
#include "FormStrikeClip.h"

namespace threeFormFighter {

FormStrikeClip::FormStrikeClip(StrikeOptions o) : AttackClip(o.frames) {
    if (o.crossMap) at(1, attacker.setCrossMap(true));
    if (o.toBack) at(1, toBack());
    for (const auto& s : o.shakes) at(s.frame, attacker.effect.shake(s.x, s.y));
    if (o.endActAt) at(*o.endActAt, attacker.endAct());
    for (const auto& b : o.boxes) hitBox(b.name, b.from, b.to, b.area);
    for (const auto& m : o.marks) art.mark(m);
}

}  // namespace threeFormFighter
