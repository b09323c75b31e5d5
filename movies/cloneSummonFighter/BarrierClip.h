#pragma once
// The barrier of "石阙门" ("sqm", no gravity): it keeps the first skill closed from frame 1
// to 90 (opened again then when the owner stands), shakes the screen from 1 to 26, strikes
// as "sqm" and leaves on frame 91.
#include "CoolDownClip.h"

namespace cloneSummonFighter {

class BarrierClip : public kit::CoolDownClip {
public:
    RT_CLASS("cloneSummonFighter::BarrierClip")
    BarrierClip();
};

}  // namespace cloneSummonFighter
