#pragma once
// The great beam of the first super (`i光线_13`, the character clip's child "gxatm"): a
// ray of pale light reaching across the stage, whose box "gx1atm" strikes as it builds and
// whose box "gx2atm" blasts the opponent away at full strength. Frame 21 asks for a burst
// of 57 flashes through the effect controller of the fighter's root, which it reaches once
// launched from the fighter that launched it.
#include "KitClip.h"
#include "RootControllers.h"

namespace beamFighter {

class BeamRayClip : public kit::KitClip {
public:
    RT_CLASS("beamFighter::i光线_13")
    BeamRayClip();

    static constexpr int totalFrames = 34;

protected:
    void paintFrame(int frameNumber) override;

private:
    const RootControllers rootCtrl{*this, true};
};

}  // namespace beamFighter
