#pragma once
// The gate fighter's movie: its root, its character clip, the library clips `tchwall`,
// `zqlo` (both the wall hold) and `LSI` (the final move's overlay), the portraits
// `bsface2` and `bsface3`, the hurt voice `snd_hurt1` and the sounds its clip makes: the
// shouts `XX1`..`XX5`, `WJ2`, `IYoung`, `IYoung1`, the team voices `TMK`, `VSR`, `PIMO`,
// `QIY` and the closing lines `NEMESIS`, `NONEMESIS`, `NONEMESIS1`, `NONEMESIS2`.
#include "ContentMovie.h"

namespace gateFighter {

struct GateFighterMovie : kit::ContentMovie {
    GateFighterMovie();
};

}  // namespace gateFighter
