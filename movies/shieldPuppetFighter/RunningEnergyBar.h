#pragma once
// The energy bar of the petrify super over the fighter's own HP bar: `Running_Energy_UI`
// (216 frames, off the HUD on 215) at 60 frames per second and more, `Running_Energy_UI2`
// (109 frames, off on 108) at other rates; played through, either stands about 3.57 s. A
// row of jade stones fills along under the HP bar from its inner end.
#include "HudBar.h"

namespace shieldPuppetFighter {

class RunningEnergyBar : public kit::HudBarClip {
public:
    RT_CLASS("shieldPuppetFighter::RunningEnergyBar")
    // `sixty`: the 60 frames per second form.
    explicit RunningEnergyBar(bool sixty);

protected:
    void paintFrame(int frameNumber) override;
};

}  // namespace shieldPuppetFighter
