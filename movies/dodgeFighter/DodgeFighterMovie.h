#pragma once
// The dodge fighter's movie: its root, its character clip, the four scripted attack
// clips, the bone gauge, the super face `bsface` and the voice `snd_hurt1`.
#include "ContentMovie.h"

namespace dodgeFighter {

struct DodgeFighterMovie : kit::ContentMovie {
    DodgeFighterMovie();
};

}  // namespace dodgeFighter
