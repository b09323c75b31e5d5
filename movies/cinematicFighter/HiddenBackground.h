#pragma once
// The backdrop `hiddenBackground` (the clip's child `bg`, which a finisher hands to the
// fight while the stage is hidden): on its first frame it moves itself behind every other
// child of its parent. No hook, no hit box.
#include "DrawnClip.h"

namespace cinematicFighter {

class HiddenBackground : public kit::DrawnClip {
public:
    RT_CLASS("cinematicFighter::hiddenBackground")
    HiddenBackground();
};

}  // namespace cinematicFighter
