#pragma once
// The light orb of the fighter's first special (`u好东西_9`, the character clip's child
// "hdxatm", fired as a bullet): a spinning ball of light whose box "hdxatm" and hit area
// strike once. Its frame 1 asks the action machine of its display parent to launch a child
// "bsmc" without gravity; only the fighter's root holds that machine, and no clip of the
// movie has a child of that name, so where it stands (the character clip, then the fight's
// player layer) the request does nothing. It does not reach for its fighter's root once
// fired: the engine would repeat a launch of a missing child on every tick, on each of the
// orb's loops, for the rest of the fight.
#include "BulletClip.h"
#include "RootControllers.h"

namespace beamFighter {

class ShotClip : public kit::BulletClip {
public:
    RT_CLASS("beamFighter::u好东西_9")
    ShotClip();

private:
    const RootControllers rootCtrl{*this, false};
};

}  // namespace beamFighter
