#pragma once
// The spiral rush with one spin only, in a darker armour.
#include "SpiralRushRoot.h"

namespace spiralRushSingle {

struct SpiralRushSingleRoot : spiralRush::SpiralRushRoot {
    RT_CLASS("spiralRushSingleAssist::SpiralRushSingleRoot")
    SpiralRushSingleRoot();
};

}  // namespace spiralRushSingle
