#pragma once
// The frame-rate-aware fighter's root: the three hooks, a stop on frame 1 and one
// registration frame a fighter: frame 2 the frame-rate-aware fighter (28 attacks, three
// portraits, energy 160), frames 3 and 4 the movie's two further fighters (20 and 22
// attacks, four portraits each, the engine's energy). No script moves the root: a roster
// record's start frame picks the fighter (start frame 2 shows frame 3, 3 shows 4).
#include "FighterRoot.h"

namespace frameRateFighter {

struct RateRoot : kit::FighterRoot {
    RT_CLASS("frameRateFighter::RateRoot")
    RateRoot();
};

}  // namespace frameRateFighter
