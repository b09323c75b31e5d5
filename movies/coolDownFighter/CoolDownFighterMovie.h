#pragma once
// The cool-down fighter's movie: its root, its character clip and the spell clips it
// launches. It has no faces and no voices.
#include "ContentMovie.h"

namespace coolDownFighter {

struct CoolDownFighterMovie : kit::ContentMovie {
    CoolDownFighterMovie();
};

}  // namespace coolDownFighter
