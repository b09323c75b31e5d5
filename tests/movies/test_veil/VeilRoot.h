#pragma once
#include "FighterRoot.h"

namespace testveil {

// Form 2 is intangible as the kit's defaults have it, form 3 phases.
struct VeilRoot : kit::FighterRoot {
    RT_CLASS("test.veil::VeilRoot")
    VeilRoot();
};

}  // namespace testveil
