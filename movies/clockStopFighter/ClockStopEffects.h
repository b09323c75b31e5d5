#pragma once
// The clips the clock-stop fighter's moves send into the fight, each a child of the
// character clip under its instance name. Each crosses the stage's bounds from frame 1
// (the up-super's last wave alone stays inside) and removes itself on its frame:
//
//   instance  kind                 hit boxes     frame 1               removes itself on
//   sbs2      up-super last wave   sbs13         stays inside          51
//   cj        shock                none                                27
//   tx1       shock flash          none                                38
//   fj1       knock-down counter   fj12, fj13    no longer attacking   18
//   dh        ground fire          none          behind every sprite   87
//   z11       blast                z1                                  60
//   bz1       small blast          none                                60
//   kj26      cleaving wave        kj24, kj25    no longer attacking   38
//   sbs1      up-super wave        sbs12         (drawn content)       14
#include "Child.h"

namespace clockStopFighter {

struct ClockStopEffects {
    static const kit::Child lastWave;    // sbs2
    static const kit::Child shock;       // cj
    static const kit::Child shockFlash;  // tx1
    static const kit::Child counter;     // fj1
    static const kit::Child groundFire;  // dh
    static const kit::Child blast;       // z11
    static const kit::Child smallBlast;  // bz1
    static const kit::Child cleave;      // kj26
    static const kit::Child wave;        // sbs1
};

}  // namespace clockStopFighter
