#pragma once
// The travelling stone clip (`drr`): from frame 3 it runs backwards against the facing it
// was added with at 25 px a frame and watches its box `zh15atm`; meeting the body of one of
// the owner's targets sends it to "hit", where it brakes (frame 30) and shakes the screen
// on every frame from 31 to 140, then leaves the fight at 160. Without contact it leaves
// at frame 27. Its boxes `zh1atm`, `zh2atm` and `zh15atm` deliver those attacks.
#include "AttackClip.h"

namespace wallCrashFighter {

class StoneWaveClip : public kit::AttackClip {
public:
    RT_CLASS("wallCrashFighter::StoneWaveClip")
    StoneWaveClip();
};

}  // namespace wallCrashFighter
