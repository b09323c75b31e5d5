#pragma once
// The far form's cut (`effect_CZ_15`): placed by the art on the character clip, it hands
// itself to the fight on frame 1, stays inside the stage's bounds and moves onto the
// opponent, 40 px above it. Its hit box `sj` lands the skill's cut; on frames 3, 4 and 5,
// while `sj` is the opponent's hurt (not a guard), it sets the owner root's `dz` to 1, for
// which the clip's `dz` listener lays a heavy-blade spark on the next stage frame.
#include "AttackClip.h"
#include "NumberField.h"

namespace guardCrushFighter {

class CutEffectClip : public kit::AttackClip {
public:
    RT_CLASS("guardCrushFighter::effect_CZ_15")
    CutEffectClip();

    static constexpr int frames = 16;

private:
    kit::NumberField dz{attacker.ownerFighter.self, "dz"};
};

}  // namespace guardCrushFighter
