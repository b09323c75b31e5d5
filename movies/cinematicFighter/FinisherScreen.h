#pragma once
// The taunt's and the ultimates' steps on what lies beyond the fighter's controllers:
// the two sprites' places, the opponent's knock-out, its tilt and gravity, the side the
// fighter stood on as the grab began (the clip's field `isLeft`), the taunt's count
// display (named in the clip's field `atkerName`) and whether a finisher holds the screen.
//
// The own sprite is the opponent's current target; every step and test finds nothing to
// act on without an opponent and then does nothing (a test answers false). A step that
// needs the fight screen (four display parents up) does nothing off one.
//
//   const FinisherScreen screenOf{*this};
//   at(3582, screenOf.ownAt(0.3), screenOf.targetTilt(0));
#include "Step.h"

namespace cinematicFighter {

class CinematicClip;

class FinisherScreen {
public:
    // `clip`: the character clip, which the steps keep (they outlive this helper).
    explicit FinisherScreen(CinematicClip& clip) : clip_(&clip) {}

    // The opponent's HP is exactly 0.
    kit::Test targetKnockedOut() const;
    // The own sprite stands left of the opponent (its x less than the opponent's).
    kit::Test ownLeftOfTarget() const;
    // `isLeft` noted from where the sprites stand now, and read back.
    kit::Step sideNoted() const;
    kit::Test leftNoted() const;
    // The own sprite on the stage's bottom at `share` of its right bound.
    kit::Step ownAt(double share) const;
    // The opponent's character clip (its root's `mc`) turned to `degrees`.
    kit::Step targetTilt(double degrees) const;
    // The opponent's gravity through its own action machine.
    kit::Step targetGravity(bool on) const;
    // The count display named in `atkerName` taken out of the fight, if it is there.
    kit::Step countDisplayRemoved() const;
    // Noted in the clip's field `finisherHold` while a finisher holds what it took from the
    // screen, so that a finisher cut short can give it back.
    kit::Step holding(bool on) const;
    kit::Test held() const;

private:
    // The fight screen four display parents up, or none.

    CinematicClip* clip_;
};

}  // namespace cinematicFighter
