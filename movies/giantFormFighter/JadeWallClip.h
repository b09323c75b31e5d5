#pragma once
// The jade wall the human form's backward leap raises (the clip "emmc1"): from its frame 4
// on, on every stage frame, an opponent standing strictly inside the wall's rectangle
// `wallBody` (taken in the clip's own, unmirrored coordinates) is pushed out to the nearer
// side, its height left alone. Frame 5 shakes the screen.
#include "AttackClip.h"
#include "Watch.h"

namespace giantFormFighter {

class JadeWallClip : public kit::AttackClip {
public:
    RT_CLASS("giantFormFighter::JadeWallClip")
    JadeWallClip();

    // Where an opponent at `x` ends up against a wall from `left` to `right`: outside it on
    // the nearer side when it stands strictly inside, else where it is.
    static double pushedOut(double x, double left, double right);

private:
    void wallHandler();

    kit::Watch wall{*this, [this] { wallHandler(); }};
};

}  // namespace giantFormFighter
