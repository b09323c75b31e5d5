#pragma once
#include "OverlayClip.h"

namespace kitpieces {

// A cut-in for a 60 frames-per-second fight: loops 10..20 until "end", leaves at 40.
struct CutIn60 : kit::OverlayClip {
    RT_CLASS("test.kitpieces::CutIn60")
    CutIn60();
};

}  // namespace kitpieces
