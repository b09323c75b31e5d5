#pragma once
// The two-form warcaller's movie: its root, the two forms' character clips and the title
// card `ScreenTitle`. It registers no face and no voice: the fighter makes no voice sounds.
#include "ContentMovie.h"

namespace secondFormFighter {

struct SecondFormFighterMovie : kit::ContentMovie {
    SecondFormFighterMovie();
};

}  // namespace secondFormFighter
