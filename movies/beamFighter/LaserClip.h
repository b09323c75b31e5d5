#pragma once
// The laser of the seventh chain blow (`nbgai_20`, the character clip's child "激光"): a
// thin ray from the hand whose box "si1atm" hits again and again and whose box "si2atm"
// ends it with a blast. Frame 1 makes the opponent hittable again at once while its clip
// shows "被打", and frame 55 asks for 16 flashes; both go through the controllers of its
// display parent, so they act only while it stands on the fighter's root and do nothing
// once it is launched into the fight's player layer.
#include "KitClip.h"
#include "ParentControllers.h"

namespace beamFighter {

class LaserClip : public kit::KitClip {
public:
    RT_CLASS("beamFighter::nbgai_20")
    LaserClip();

    static constexpr int totalFrames = 58;

protected:
    void paintFrame(int frameNumber) override;

private:
    const ParentControllers parentCtrl{*this};
};

}  // namespace beamFighter
