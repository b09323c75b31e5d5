#pragma once
// The diving spear clip (`lil`, added with gravity): from frame 3 it plunges forward and
// down at 25 each way and watches for the floor. Landing sends it to "luodi" (frame 30),
// where it stops, shakes the screen on every frame and leaves the fight at frame 92;
// without a landing it leaves at frame 29 (so one launched at floor level, which never
// lands, leaves there). Its boxes deliver `tz` and `kk6`.
#include "AttackClip.h"

namespace shieldFighter {

class DiveClip : public kit::AttackClip {
public:
    RT_CLASS("shieldFighter::DiveClip")
    DiveClip();
};

}  // namespace shieldFighter
