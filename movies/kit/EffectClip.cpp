#include "EffectClip.h"

#include <algorithm>

namespace kit {

int EffectClip::lengthOf(const Effect& o) { return o.frames ? o.frames : std::max(12, o.endActOn + 3); }

EffectClip::EffectClip(Effect o, uint32_t tint) : AttackClip(lengthOf(o)) {
    const int last = lengthOf(o);
    if (o.toBack) at(2, toBack());
    if (o.endActOn) at(o.endActOn, attacker.endAct());
    art.mark({.kind = o.mark, .from = 2, .to = last - 1, .x = 0, .y = -50, .size = o.size, .color = o.color ? o.color : tint});
    if (o.hitBox) hitBox(*o.hitBox, 2, std::min(last - 2, 12), {-60, -120, 120, 120});
}

}  // namespace kit
