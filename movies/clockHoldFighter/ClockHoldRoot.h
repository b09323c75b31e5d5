#pragma once
// The clock-hold fighter's root: the three hooks, a stop on frame 1 and one form frame,
// frame 2, which writes the fighter's statistics (2000 HP, 300 energy), hands the
// character clip to the engine and registers its nineteen attacks. It registers no
// super-move faces and no voices: the fighter is silent when hurt, knocked down or out and
// shows no portrait on its supers. The character clip keeps the toggle of its second
// special in the root's field `z221`.
#include "FighterRoot.h"

namespace clockHoldFighter {

struct ClockHoldRoot : kit::FighterRoot {
    RT_CLASS("clockHoldFighter::ClockHoldRoot")
    ClockHoldRoot();
};

}  // namespace clockHoldFighter
