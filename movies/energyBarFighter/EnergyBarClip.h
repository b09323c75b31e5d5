#pragma once
// The energy bar over the fighter's own HP bar while the ultimate goes on into its
// extension: `Running_Energy_UI` (35 frames, off the HUD on 34) for stage rates below 60
// and `Running_Energy_UI2` (67 frames, off on 66) at 60, each about 1.1 s of stage frames.
// A violet charge runs along just under the HP bar, clear of the HP label that rides on
// the bar, inside the HUD strip.
#include "HudBar.h"

namespace energyBarFighter {

class EnergyBarClip : public kit::HudBarClip {
public:
    RT_CLASS("energyBarFighter::EnergyBarClip")
    // `sixty`: the 60 frames per second form.
    explicit EnergyBarClip(bool sixty);

protected:
    void paintFrame(int frameNumber) override;
};

}  // namespace energyBarFighter
