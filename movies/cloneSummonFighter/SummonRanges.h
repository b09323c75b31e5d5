#pragma once
// The first form's range boxes ("AImain"): the computer's reach of a normal attack
// ("kanmian") and of a jumping one ("tkanmian"); frame 1 also marks the movie root's
// field `AI` true (nothing reads it).
#include "RangeBoxes.h"

namespace cloneSummonFighter {

class SummonRanges : public kit::RangeBoxes {
public:
    RT_CLASS("cloneSummonFighter::SummonRanges")
    SummonRanges();
};

}  // namespace cloneSummonFighter
