#pragma once
// The shield fighter's movie: its root, its character clip, the cut-ins `ULT1` to `ULT3`,
// the cool-down clip, the template's wall-crash (with its own hit box), spark, send-to-back
// and wall chaser symbols, the four super-move faces `bsface1` to `bsface4`, the HUD mark
// `curse` and the voice `snd_hurt1`.
#include "ContentMovie.h"

namespace shieldFighter {

struct ShieldFighterMovie : kit::ContentMovie {
    ShieldFighterMovie();
};

}  // namespace shieldFighter
