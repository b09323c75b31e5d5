#pragma once
// The hold of an intangibility ("VeilBeHit", kit::Veil): an attack clip without a hit box
// that keeps its fighter unhittable and crossing while the permission holds. The engine's
// own action starts and returns to neutral make the fighter hittable and solid again, so
// its test frames 2 ("loop") and 3 assert the hold anew on every pass of two ticks (frame 3
// goes back to "loop"); a frame 2 where the permission fails sends it once through
// "nothit" (frame 7, then "loop" at once), which makes the fighter hittable and solid, and
// the next pass that finds the permission makes it intangible again without a new press. A
// failing frame 3 only goes back to "loop": its own jump to "nothit" comes first and loses. It leaves once `Veil` is down and the fighter restored (or,
// with `holdLeavesOnWin`, when the fighter shows "胜利"). With `holdRetargets` it never
// stays the opponent's target: on a stage frame where the opponent has picked it, the
// opponent is made to choose again while the hold counts as not alive.
#include "AttackClip.h"
#include "EngineRef.h"
#include "Veil.h"
#include "Watch.h"

namespace kit {

class VeilHoldClip : public AttackClip {
public:
    RT_CLASS("kit::VeilHoldClip")
    VeilHoldClip() : VeilHoldClip(VeilOptions{}) {}
    explicit VeilHoldClip(const VeilOptions& options);

private:
    // Frames 2 and 3: the hold asserted, else the way to "nothit" or out; 3 then to "loop".
    void test(bool lastTestFrame);
    // Frame 7: the fighter hittable and solid again, then back to "loop".
    void restore();
    bool leaves() const;
    void retarget();
    bool launched() const { return attacker.ref().resolve() != nullptr; }

    const EngineRef root_;
    const EngineRef sprite_;
    bool leavesOnWin_;
    // The fighter has been made hittable again by this hold.
    bool restored_ = false;
    Watch retarget_;
};

}  // namespace kit
