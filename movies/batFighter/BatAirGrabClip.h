#pragma once
// The air super's grab (`kzbsatm`), launched at the opponent's x and the fighter's height:
// it may leave the map and, from frame 1 to frame 22, drags the opponent onto itself on
// every stage frame (its sprite at the clip's place, its display 20 lower), also through
// hit-stops; a steady shake runs from frame 2 and falls to nothing at frame 22; the attack
// ends at frame 36. Its hit boxes `kzbs2atm` and `kzbs3atm` strike while it holds.
#include "AttackClip.h"
#include "Watch.h"

namespace batFighter {

class BatAirGrabClip : public kit::AttackClip {
public:
    RT_CLASS("batFighter::batAirGrabClip")
    BatAirGrabClip();

private:
    void drag();

    kit::Watch drag_;
};

}  // namespace batFighter
