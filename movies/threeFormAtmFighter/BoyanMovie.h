#pragma once
// Boyan's movie: the three character clips, the portraits of each form (`bs1` to `bs3` the
// warden's, `bss1`/`bss2` the ram's, `bs11`/`bs12` the runner's), the two voices and the root.
#include "ContentMovie.h"

namespace threeFormAtmFighter {

struct BoyanMovie : kit::ContentMovie {
    BoyanMovie();
};

}  // namespace threeFormAtmFighter
