#pragma once
// The teleport fighter's movie: its root, its character clip, the voices of its move and
// win banks (`fls1` to `fls3`, `sl1` to `sl3`) and the throw flash `imc_item2`, a library
// symbol its scripts make by name.
#include "ContentMovie.h"

namespace teleportFighter {

struct TeleportFighterMovie : kit::ContentMovie {
    TeleportFighterMovie();
};

}  // namespace teleportFighter
