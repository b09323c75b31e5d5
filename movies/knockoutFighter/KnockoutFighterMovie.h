#pragma once
// The knockout-blow fighter's movie: its root, its character clip, the finisher's attack
// clips "aabb" and "aa" and its bullet, the super-move face `bsface3` and the voice
// `snd_hurt2`.
#include "ContentMovie.h"

namespace knockoutFighter {

struct KnockoutFighterMovie : kit::ContentMovie {
    KnockoutFighterMovie();
};

}  // namespace knockoutFighter
