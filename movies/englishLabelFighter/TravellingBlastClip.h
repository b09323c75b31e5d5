#pragma once
// The travelling blast (`Timeline_388`): from frame 3 it flies forward at 8 px a step with
// its contact test armed (its checker `zh30atm` meeting a target's body sends it to "hit"
// on that logic tick); with no contact it leaves the fight on frame 25. From "hit" (frame
// 26) it stops almost at once (damping 15 on frame 28), shakes the screen on frames 28,
// 30, 32 and 34, bursts with `zh120atm`, and leaves on frame 185. The checker stands only
// on the flight's frames, so a burst is not sent back to "hit" by the target it stands on.
#include "AttackClip.h"

namespace englishLabelFighter {

class TravellingBlastClip : public kit::AttackClip {
public:
    RT_CLASS("englishLabelFighter::TravellingBlastClip")
    TravellingBlastClip();

    static constexpr int HIT_FRAME = 26;
};

}  // namespace englishLabelFighter
