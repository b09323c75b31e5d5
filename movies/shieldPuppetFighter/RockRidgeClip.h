#pragma once
// The rock ridge (`岩脊` of the character clip, launched by "招2"): a wall of rock 60 px
// wide and 100 px high that stands where it was raised. It keeps the owner's `zhao2`
// closed from frame 1 to 75 (the listener `zh2ban`; "招2" opens again on 75 when the owner
// stands), may leave the stage, pushes the opponent out of its box on every stage frame
// from 8 to 189 (`wallHandle`, also while the fight logic is paused), takes the shared hit
// freeze of hit type 3 to 0 on its strikes and back to 100 ms with the closing shake (185,
// ended on 192), and leaves the fight on 206. Its boxes: "zh21" and "zh212" (damage
// without a hurt reaction) as it rises, "zh22" (a knock-down) as it bursts.
#include "CoolDownClip.h"
#include "Watch.h"

namespace shieldPuppetFighter {

class RockRidgeClip : public kit::CoolDownClip {
public:
    RT_CLASS("shieldPuppetFighter::RockRidgeClip")
    RockRidgeClip();

    // The box around the ridge's origin, in px.
    static constexpr double LINE_LEFT = -30;
    static constexpr double LINE_RIGHT = 30;
    static constexpr double LINE_UP = -90;
    static constexpr double LINE_DOWN = 10;

    // The wall's rule for one position (x, y) of the opponent against the ridge at
    // (rx, ry): the x it is pushed to, or x itself. The tests are strict.
    static double pushed(double x, double y, double rx, double ry);

private:
    void wallHandle();

    kit::Watch wall_;
};

}  // namespace shieldPuppetFighter
