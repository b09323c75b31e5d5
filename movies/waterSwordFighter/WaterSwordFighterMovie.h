#pragma once
// The water sword fighter's movie: its root, its character clip with the water clips it
// sends out, the two super-move portraits and the one voice.
#include "ContentMovie.h"

namespace waterSwordFighter {

struct WaterSwordFighterMovie : kit::ContentMovie {
    WaterSwordFighterMovie();
};

}  // namespace waterSwordFighter
