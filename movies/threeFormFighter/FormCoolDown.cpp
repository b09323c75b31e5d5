#include "FormCoolDown.h"

namespace threeFormFighter {

FormCoolDown::FormCoolDown(kit::CoolDown closing, StrikeOptions s) : CoolDownClip(std::move(closing)) {
    for (const auto& shake : s.shakes) at(shake.frame, attacker.effect.shake(shake.x, shake.y));
    for (const auto& b : s.boxes) hitBox(b.name, b.from, b.to, b.area);
    for (const auto& m : s.marks) art.mark(m);
}

}  // namespace threeFormFighter
