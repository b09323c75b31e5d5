#pragma once
// The frame-rate-aware fighter's movie: the root of three fighters (RateRoot), the
// fighter's character clip and its attack clips, the walls and sparks of its wall crash,
// the super-move portraits of all three fighters and their voices.
#include "ContentMovie.h"

namespace frameRateFighter {

struct FrameRateFighterMovie : kit::ContentMovie {
    FrameRateFighterMovie();
};

}  // namespace frameRateFighter
