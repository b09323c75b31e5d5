#pragma once
// The stand fighter's movie: its root, its character clip, the stand and the time stop
// the clip places, the hit spark, wall touch and stage markers it makes by name, and the
// stand's two sounds.
#include "ContentMovie.h"

namespace standHeroFighter {

struct StandHeroFighterMovie : kit::ContentMovie {
    StandHeroFighterMovie();
};

}  // namespace standHeroFighter
