/*
 * Builds a clip from its options: an optional registration, one impact, the crack art and an
 * optional hit box.
 */
#include "WallClip.h"

namespace kit {

WallClip::WallClip(WallImpact o)
    : AttackClip(o.frames), ownerEffect(EngineRef(attacker.ownerFighter.self, "$effect_ctrler"), true) {
    if (o.registersItself) at(1, registerSelf());
    at(o.impactOn, o.impact.on(ownerEffect));
    art.underMark({.kind = Mark::Kind::Crack, .from = 2, .to = o.frames, .x = 0, .y = -60, .size = 110, .angle = 90, .color = o.color});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 10, .x = 0, .y = -60, .size = 70, .color = 0xFFFFFF});
    // With 24 frames and no `hitFrames` this gives 2 and 24; the range matters only when `hitBox`
    // is set.
    const auto [from, to] = o.hitFrames.value_or(std::pair{2, o.frames});
    if (o.hitBox) hitBox(*o.hitBox, from, to, {-40, -120, 80, 120});
}

}  // namespace kit
