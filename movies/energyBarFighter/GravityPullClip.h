#pragma once
// The gravity-pull clip of "聚岩天核": it hands itself to the fight on frame 1 and flies
// up and ahead (12, -15) under four seconds of slow motion; from frame 32 it stands and,
// on every stage frame, draws the opponent towards its point "hex" (a tenth of the
// velocity plus 0.8 of the distance, so the first frame moves it by 0.08 of the distance);
// from frame 79 to 156 it holds the opponent exactly on "hex" with the fighter kept in
// action state 13; it leaves the targets on 187 and the fight on 193. Its boxes deal
// "cbs5", "cbs51", "cbs6" and "cbs7".
#include "AttackClip.h"
#include "Watch.h"

namespace energyBarFighter {

class GravityPullClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::GravityPullClip")
    GravityPullClip();

    // The point "hex" on the clip's own sprite, in the fight's space.
    static constexpr double hexX = 0;
    static constexpr double hexY = -90;

private:
    // The pull point now; false without the own sprite.
    bool point(double& px, double& py) const;

    double vx = 0;
    double vy = 0;
    kit::Watch pullHandler;
    kit::Watch holdHandler;
};

}  // namespace energyBarFighter
