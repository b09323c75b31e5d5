#pragma once
// The great beam of the first super (`i光线_13`, the character clip's child "gxatm"): a
// ray of pale light reaching across the stage, whose box "gx1atm" grinds the opponent
// while it builds and whose box "gx2atm" blasts it away at full strength. Frame 21 asks for
// a burst of 57 flashes through the effect controller of its display parent, which only
// the fighter's root holds; launched into the fight it stands in the player layer, where
// the burst does nothing and the ray plays on.
#include "KitClip.h"
#include "ParentControllers.h"

namespace beamFighter {

class BeamRayClip : public kit::KitClip {
public:
    RT_CLASS("beamFighter::i光线_13")
    BeamRayClip();

    static constexpr int totalFrames = 34;

protected:
    void paintFrame(int frameNumber) override;

private:
    const ParentControllers parentCtrl{*this};
};

}  // namespace beamFighter
