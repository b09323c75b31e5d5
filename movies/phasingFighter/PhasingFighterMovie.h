#pragma once
// The phasing fighter's movie: its root, its character clip, the walls of the wall crash
// and the wood prison, which its clip makes by name,
// the two super-move faces `bsface1` and `bsface2`, the hurt, flight and knock-out voices
// and every sound of the character clip's voice banks.
#include "ContentMovie.h"

namespace phasingFighter {

struct PhasingFighterMovie : kit::ContentMovie {
    PhasingFighterMovie();
};

}  // namespace phasingFighter
