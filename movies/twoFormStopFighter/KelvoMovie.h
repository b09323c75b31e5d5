#pragma once
// The movie of Kelvo: its root, its two character clips, its attack clips by symbol name,
// its faces and its two hurt voices.
#include "LinkedMovie.h"

namespace twoFormStopFighter {

struct KelvoMovie : kit::LinkedMovie {
    KelvoMovie();
};

}  // namespace twoFormStopFighter
