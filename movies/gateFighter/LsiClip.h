#pragma once
// The library overlay `LSI`: a full-screen burst of embers the final move puts on top of
// the fight screen; it plays by itself at the stage rate and leaves its parent on frame
// 102, its last.
#include "OverlayClip.h"

namespace gateFighter {

class LsiClip : public kit::OverlayClip {
public:
    RT_CLASS("gateFighter::LsiClip")
    LsiClip();
};

}  // namespace gateFighter
