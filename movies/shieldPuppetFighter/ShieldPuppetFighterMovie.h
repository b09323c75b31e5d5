#pragma once
// The shield-puppet fighter's movie: its root, its character clip, the shield puppet's root
// `Skeleton` and clip, the shield's guard `EfAttacker` and picture `ShieldMc`, the title
// plate `ScreenTitle` and the hurt voice `snd_hurt1` (the energy bars are made by the
// character clip's code).
#include "ContentMovie.h"

namespace shieldPuppetFighter {

struct ShieldPuppetFighterMovie : kit::ContentMovie {
    ShieldPuppetFighterMovie();
};

}  // namespace shieldPuppetFighter
