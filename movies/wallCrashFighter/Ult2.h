#pragma once
// The cut-in `ULT2` of the first super: a blue net of lightning thrown across a dark veil,
// playing at the stage rate; it repeats "loop" to frame 160 until its creator plays
// "end5", then plays on and takes itself off at frame 171.
#include "OverlayClip.h"

namespace wallCrashFighter {

struct Ult2 : kit::OverlayClip {
    RT_CLASS("wallCrashFighter::ULT2")
    Ult2();
};

}  // namespace wallCrashFighter
