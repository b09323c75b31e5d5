#pragma once
// The rival stand fighter's movie: its root, its character clip, the stand, the knives and
// the time clip the clip places, the hit spark, wall touch and stage markers it makes by
// name, and the stand's sound.
#include "ContentMovie.h"

namespace standRivalFighter {

struct StandRivalFighterMovie : kit::ContentMovie {
    StandRivalFighterMovie();
};

}  // namespace standRivalFighter
