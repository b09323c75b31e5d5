#pragma once
// The lane of fire (`atmmc`): its check `冲冲冲` runs along the lane, and the moment it
// touches an opponent (on every logic tick it does) the clip jumps to "命中", where the
// lane bursts with `atm1`; untouched it bursts at the end of its run all the same.
#include "AttackClip.h"

namespace ownerLunge {

struct FlameLaneClip : kit::AttackClip {
    RT_CLASS("ownerLungeAssist::FlameLaneClip")
    FlameLaneClip();
};

}  // namespace ownerLunge
