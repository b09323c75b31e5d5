#pragma once
// A fighter made of the kit's shared pieces: its character clip is the template clip, and
// its moves start the wall-crash watch, a self-registering wall, a wall chaser, a cool-down
// clip, the template's listeners and the time stop, so the pieces run in real fights.
#include "ContentMovie.h"

namespace kitpieces {

struct KitPiecesMovie : kit::ContentMovie {
    RT_CLASS("test.kitpieces::KitPiecesMovie")
    KitPiecesMovie();
};

}  // namespace kitpieces
