#pragma once
// The trio's movie: three fighters in one file. Its root, the three character clips, the
// first fighter's long-range attack clip, the screen pictures (the first fighter's seven,
// the third's finisher), the wall-crash symbol `wallne` and the six voices (the third fighter speaks with the first one's).
#include "ContentMovie.h"

namespace trioFighter {

struct TrioFighterMovie : kit::ContentMovie {
    TrioFighterMovie();
};

}  // namespace trioFighter
