#pragma once
// A fixture fighter with a stand, in the hero's manner (its form on root frame 2) or the rival's (frame 3).
#include "ContentMovie.h"

namespace kitStand {

struct StandMovie : kit::ContentMovie {
    StandMovie();
};

}  // namespace kitStand
