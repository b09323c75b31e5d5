#pragma once
// The clock-hold fighter's movie: its root, its character clip with the effect clips it
// sends out, the time stop `shiting` and the ultimate's overlay `qp1`; it carries no
// super-move faces and no voices.
#include "ContentMovie.h"

namespace clockHoldFighter {

struct ClockHoldFighterMovie : kit::ContentMovie {
    ClockHoldFighterMovie();
};

}  // namespace clockHoldFighter
