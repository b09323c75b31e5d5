#pragma once
// The trio's root: the three hooks, a stop on frame 1 and one registration frame a
// fighter: frame 2 the first (9 attacks), frame 3 the second (6), frame 4 the third (10),
// each with its voices and statistics and its character clip `mc`. The clips' switches
// jump the root between these frames during a fight, so the same fighter registers anew:
// attacks added to its hit model, voices and statistics replaced, energy refilled to the
// new maximum, the new clip in neutral.
#include "FighterRoot.h"

namespace trioFighter {

struct TrioRoot : kit::FighterRoot {
    RT_CLASS("trioFighter::TrioRoot")
    TrioRoot();
};

}  // namespace trioFighter
