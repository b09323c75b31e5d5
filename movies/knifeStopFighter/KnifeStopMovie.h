#pragma once
// The knife fighter's movie: its two character clips, the two portraits drawn from the
// figure of each form, the hurt and knock-out voices, and the root.
#include "ContentMovie.h"

namespace knifeStopFighter {

class KnifeStopMovie : public kit::ContentMovie {
public:
    KnifeStopMovie();
};

}  // namespace knifeStopFighter
