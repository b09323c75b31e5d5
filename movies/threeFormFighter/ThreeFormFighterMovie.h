#pragma once
// The three-form fighter's movie: its root, the three forms' character clips, the attack,
// cool-down, space and shuriken clips, the stage flash, the four super-move faces `bsface1`
// to `bsface4` and the voice `snd_hurt1`. It keeps the intro cut flag, which belongs to the
// loaded movie rather than to one clip: unset at load, raised by either switching move of
// the first form, and never cleared.
#include "ContentMovie.h"

namespace threeFormFighter {

struct ThreeFormFighterMovie : kit::ContentMovie {
    ThreeFormFighterMovie();

    bool introCut = false;
};

}  // namespace threeFormFighter
