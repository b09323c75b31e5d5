#pragma once
// The blood-drain fighter's movie: its root, its character clip (`fighter_1`), the time
// stop `VIII_28` and its countdown `VIII_29`, the stand clips `X_24`, `IV_22`, `XII_41`,
// `XV_43`, the burst `II_10`, the drain victim `XXVIII_63` and the eight voice lines
// `summit1`..`summit8` of "云阙".
#include "ContentMovie.h"

namespace bloodDrainFighter {

struct BloodDrainFighterMovie : kit::ContentMovie {
    BloodDrainFighterMovie();
};

}  // namespace bloodDrainFighter
