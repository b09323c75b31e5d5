#pragma once
// The marker-intro fighter's movie: its root, the two character clips, the third projectile
// `zh12bmc`, the portraits `bsface` and `bsface2`, and the voices `snd_hurt1`, `snd_hurt2`
// and `snd_die`.
#include "ContentMovie.h"

namespace markerIntroFighter {

struct MarkerIntroFighterMovie : kit::ContentMovie {
    MarkerIntroFighterMovie();
};

}  // namespace markerIntroFighter
