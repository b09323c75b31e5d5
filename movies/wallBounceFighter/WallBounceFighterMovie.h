#pragma once
// The wall-bounce fighter's movie: its root, its character clip with the clips it sends
// out, the wall crashes, the spark and the effect no move launches, the four super-move
// portraits and the three voices.
#include "ContentMovie.h"

namespace wallBounceFighter {

struct WallBounceFighterMovie : kit::ContentMovie {
    WallBounceFighterMovie();
};

}  // namespace wallBounceFighter
