#pragma once
#include "OverlayClip.h"

namespace kitpieces {

// The same cut-in for a 30 frames-per-second fight: half the frames.
struct CutIn30 : kit::OverlayClip {
    RT_CLASS("test.kitpieces::CutIn30")
    CutIn30();
};

}  // namespace kitpieces
