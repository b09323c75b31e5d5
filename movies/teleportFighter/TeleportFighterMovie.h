#pragma once
// The teleport fighter's movie: its root, its character clip, the voices of its move and
// win banks (`fls1` to `fls3`, `sl1` to `sl3`), and the super's kunai `imc_item` and its
// throw flash `imc_item2`, library symbols its scripts make.
#include "ContentMovie.h"

namespace teleportFighter {

struct TeleportFighterMovie : kit::ContentMovie {
    TeleportFighterMovie();
};

}  // namespace teleportFighter
