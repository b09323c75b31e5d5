#pragma once
// The plain fighter's movie: its root, its character clip, the three super-move faces
// `bsface1` to `bsface3` and the voices `snd_hurt1`, `snd_hurt2` and `snd_die`.
#include "ContentMovie.h"

namespace plainFighter {

struct PlainFighterMovie : kit::ContentMovie {
    PlainFighterMovie();
};

}  // namespace plainFighter
