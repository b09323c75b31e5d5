#pragma once
// The boss-mode fighter's movie: its root, its character clip, the super-move faces of
// both variants (`bsface1`, `bsface2`; the boss's `bsface_vesmor_SP1`, `bsface_vesmor_SP2`)
// and the one voice `snd_hurt1`.
#include "ContentMovie.h"

namespace bossModeFighter {

struct BossModeMovie : kit::ContentMovie {
    BossModeMovie();
};

}  // namespace bossModeFighter
