#pragma once
// The light orb of the fighter's first special (`u好东西_9`, the character clip's child
// "hdxatm", fired as a bullet): a spinning ball of light whose box "hdxatm" and hit area
// strike once. Its frame 1 asks the action machine of its display parent to launch a child
// "bsmc" without gravity; only the fighter's root holds that machine, and no clip of the
// movie has a child of that name, so where it stands (the character clip, then the fight's
// player layer) the request does nothing.
#include "BulletClip.h"
#include "ParentControllers.h"

namespace beamFighter {

class ShotClip : public kit::BulletClip {
public:
    RT_CLASS("beamFighter::u好东西_9")
    ShotClip();

private:
    const ParentControllers parentCtrl{*this};
};

}  // namespace beamFighter
