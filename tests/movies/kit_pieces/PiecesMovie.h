#pragma once
// A fixture fighter that uses the kit's pieces for further fighters, sprite hooks,
// dispatcher calls and own-side keys in a real fight.
#include "ContentMovie.h"

namespace kitPieces {

struct PiecesMovie : kit::ContentMovie {
    PiecesMovie();
};

}  // namespace kitPieces
