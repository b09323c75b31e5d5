#pragma once
// The compact time-stop fighter's movie: its root, its character clip, the time stop, the
// dive's blast and the four super-move faces `mekavo`, `sivomet`, `bsface3` and `bsface4`;
// it carries no voices.
#include "ContentMovie.h"

namespace compactStopFighter {

struct CompactStopFighterMovie : kit::ContentMovie {
    CompactStopFighterMovie();
};

}  // namespace compactStopFighter
