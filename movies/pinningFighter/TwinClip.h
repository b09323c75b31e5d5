#pragma once
// The double (`岱伦U`): a see-through violet copy of the fighter that steps in beside the
// opponent and stands there, facing the way the fighter faced at its call. While it stands
// (its loop "分身站立", frames 11 and 12, one step an animation tick) each step drains 0.3
// HP from the fighter (no hit), gives it 0.1 qi, sets its speed to 18 and answers the
// fighter's current label: "收回分身" sends the double away ("分身消失", which puts the
// speed back to 12), "招2" and "跳招" play its own strike "分身用招2", "招3" cuts the
// fighter's special short into "招3改" and plays its dash "分身用招3", which runs forward
// when the fighter shows "招3改长按" on its frame 63 and backward otherwise. Running on
// past frame 12 (its fighter gone) it leaves on frame 14, the speed left as it was. It has
// no body box; its blows are the hit boxes zh1atm, zh22atm, zh33atm and zh332atm.
#include "AttackClip.h"

namespace pinningFighter {

class TwinClip : public kit::AttackClip {
public:
    RT_CLASS("pinningFighter::TwinClip")
    TwinClip();

    static constexpr int totalFrames = 79;

private:
    // One step of the standing loop.
    kit::Step stand() const;
    kit::Step ownerSpeed(double v) const;
};

}  // namespace pinningFighter
