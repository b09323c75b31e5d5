#pragma once
// 洛岑's movie: its root with the three forms, their character clips, the giant allies'
// roots and clips, the attack and effect clips, the title card, the primal cut-scene, the
// wall-crash clips `wall1` (the wall bounce's) and `wall2` (which no script launches), the
// super-move faces `bsface1` and `bsface2` and the voices `snd_hurt1` to `snd_hurt3`.
#include "ContentMovie.h"

namespace giantFormFighter {

struct GiantFormFighterMovie : kit::ContentMovie {
    GiantFormFighterMovie();
};

}  // namespace giantFormFighter
