#pragma once
// The title plate `ScreenTitle`: a library clip no script makes. Shown, frame 1 puts it at
// (-200, -230) of its parent and frame 107 takes it off its parent.
#include "DrawnClip.h"

namespace shieldPuppetFighter {

class ScreenTitle : public kit::DrawnClip {
public:
    RT_CLASS("shieldPuppetFighter::ScreenTitle")
    ScreenTitle();
};

}  // namespace shieldPuppetFighter
