#pragma once
// The energy-bar fighter's movie: its root, its character clip, the wall strike `wall2`,
// the spark `xiao` of the wall hit, the super-move faces `bsface1` and `bsface2` and the
// one voice `snd_hurt1`. Its attack, effect, cool-down and bar clips are made by code.
#include "ContentMovie.h"

namespace energyBarFighter {

struct EnergyBarFighterMovie : kit::ContentMovie {
    EnergyBarFighterMovie();
};

}  // namespace energyBarFighter
