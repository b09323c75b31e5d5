#pragma once
// The hold clip (`麻痹阵`): a crackling seal laid under the opponent. From frame 1 to frame
// 121, on every stage frame (also while the fight logic is paused), it puts the fighter's
// current target back onto its own spot, 23 px below the clip (where the opponent stood,
// in the air too, when it was launched 23 px above it); the opponent may still act in
// place. Frame 121 ends the pin and takes the clip out of the fight. It has no hit box and
// no body box. Several may run at once.
#include "AttackClip.h"
#include "Watch.h"

namespace pinningFighter {

class HoldSealClip : public kit::AttackClip {
public:
    RT_CLASS("pinningFighter::HoldSealClip")
    HoldSealClip();

    static constexpr int pinEnd = 121;

private:
    kit::Watch pin;
};

}  // namespace pinningFighter
