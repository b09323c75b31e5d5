#pragma once
// The temple stage's root: the sunset "bg", the courtyard "map", the banner and blossom
// "front_fix", the stone lanterns "front", and the markers and balcony of its layout.
#include "StageRoot.h"

namespace temple {

struct TempleRoot : kit::StageRoot {
    RT_CLASS("qarn.map.temple::TempleRoot")
    TempleRoot();
};

}  // namespace temple
