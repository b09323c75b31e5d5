#pragma once
// The clock-stop fighter's movie: its root, its character clip with the attack clips it
// sends out, and the time stop `shiting`; it carries no super-move faces and no voices.
#include "ContentMovie.h"

namespace clockStopFighter {

struct ClockStopFighterMovie : kit::ContentMovie {
    ClockStopFighterMovie();
};

}  // namespace clockStopFighter
