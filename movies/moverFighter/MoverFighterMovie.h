#pragma once
// The opponent-mover's movie: its root and its character clip; the attack clips are made
// by the clip itself. It defines no faces or voices.
#include "ContentMovie.h"

namespace moverFighter {

struct MoverFighterMovie : kit::ContentMovie {
    MoverFighterMovie();
};

}  // namespace moverFighter
