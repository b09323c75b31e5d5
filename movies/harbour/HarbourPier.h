#pragma once
// The map layer, in the fighters' plane: a junk moored at the left, lamp posts and bollards
// along the deck, a warehouse at the right with the crate stack (the platform) before it,
// the deck's planks and piles, and the water below with its shimmer.
#include "rt/MovieClip.h"

namespace harbour {

struct HarbourPier : rt::MovieClip {
    RT_CLASS("qarn.map.harbour::HarbourPier")
    HarbourPier();
};

}  // namespace harbour
