#pragma once
// The rock (`jkhuk`, the character clip's child `rock`): a drawing with no attack hook, so
// the engine hands it no controller; on frame 2 it moves behind its parent's other
// children (behind every sprite once launched), and the engine removes it at its
// second-to-last frame.
#include "DrawnClip.h"

namespace englishLabelFighter {

class RockClip : public kit::DrawnClip {
public:
    RT_CLASS("englishLabelFighter::RockClip")
    RockClip();
};

}  // namespace englishLabelFighter
