#pragma once
// The beam fighter's movie: its root, its character clip with the clips it sends out, and
// the one super-move portrait. It carries no voices.
#include "ContentMovie.h"

namespace beamFighter {

struct BeamFighterMovie : kit::ContentMovie {
    BeamFighterMovie();
};

}  // namespace beamFighter
