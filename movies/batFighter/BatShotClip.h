#pragma once
// The companion's shot (`qyzdatm` in "青萤-招2"): free of the map; frame 1 sets the
// hit-stop of types 3, 6, 7, 5, 9 and 11 to 400 ms, frame 2 cuts type 3 to 200 ms and
// frame 5 sets it back to 400 ms, so its hit `qyzh2atm` (type 3, throwing the opponent
// up) on frames 2 to 4 stops the fight for 200 ms; the attack ends at frame 15.
#include "AttackClip.h"

namespace batFighter {

struct BatShotClip : kit::AttackClip {
    RT_CLASS("batFighter::batShotClip")
    BatShotClip();
};

}  // namespace batFighter
