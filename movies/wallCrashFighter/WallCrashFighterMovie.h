#pragma once
// The wall-crash fighter's movie: its root, its character clip, the cut-ins `ULT` and
// `ULT2`, the cool-down clip, the template's wall-crash, spark, send-to-back and wall
// chaser symbols, the four super-move faces `bsface1` to `bsface4` and the voice
// `snd_hurt1`.
#include "ContentMovie.h"

namespace wallCrashFighter {

struct WallCrashFighterMovie : kit::ContentMovie {
    WallCrashFighterMovie();
};

}  // namespace wallCrashFighter
