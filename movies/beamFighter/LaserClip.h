#pragma once
// The laser of the seventh chain blow (`nbgai_20`, the character clip's child "激光"): a
// thin ray from the hand whose box "si1atm" strikes and whose box "si2atm" ends it with a
// blast. Frame 1 makes the opponent hittable again at once while its clip shows "被打", so
// that the ray strikes an opponent still reeling from the chain, and frame 55 asks for 16
// flashes; both go through the controllers of the fighter's root, which it reaches once
// launched from the fighter that launched it.
#include "KitClip.h"
#include "RootControllers.h"

namespace beamFighter {

class LaserClip : public kit::KitClip {
public:
    RT_CLASS("beamFighter::nbgai_20")
    LaserClip();

    static constexpr int totalFrames = 58;

protected:
    void paintFrame(int frameNumber) override;

private:
    const RootControllers rootCtrl{*this, true};
};

}  // namespace beamFighter
