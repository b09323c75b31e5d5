#pragma once
// The storm duellist's movie: its root, the two forms' character clips, the four
// super-move pictures and the four voices.
#include "ContentMovie.h"

namespace transformFighter {

struct TransformFighterMovie : kit::ContentMovie {
    TransformFighterMovie();
};

}  // namespace transformFighter
