#pragma once
// The pinning fighter's movie: its root, its character clip with the hold clip and the
// double it launches, the third special's cool-down clip and the four super-move portraits.
#include "ContentMovie.h"

namespace pinningFighter {

struct PinningFighterMovie : kit::ContentMovie {
    PinningFighterMovie();
};

}  // namespace pinningFighter
