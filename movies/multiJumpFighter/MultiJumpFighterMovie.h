#pragma once
// The multi-jump fighter's movie: its root, its character clip and the three super-move
// portraits `bsface1` to `bsface3`. It registers no voices: the engine's hurt, knock-down
// and defeat voices stay silent for this fighter.
#include "ContentMovie.h"

namespace multiJumpFighter {

struct MultiJumpFighterMovie : kit::ContentMovie {
    MultiJumpFighterMovie();
};

}  // namespace multiJumpFighter
