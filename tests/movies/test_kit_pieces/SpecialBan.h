#pragma once
#include "CoolDownClip.h"

namespace kitpieces {

// Special 1 closed for the clip's first 27 frames, reopened if the owner then stands.
struct SpecialBan : kit::CoolDownClip {
    RT_CLASS("test.kitpieces::cd")
    SpecialBan();
};

}  // namespace kitpieces
