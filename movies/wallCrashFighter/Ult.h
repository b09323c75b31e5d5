#pragma once
// The cut-in `ULT` of the second and third supers: a full-screen storm over a dark veil
// with the fighter's blade raised, playing at the stage rate; it repeats "loop" to frame
// 159 until its creator plays "end2", then plays on and takes itself off at frame 170.
#include "OverlayClip.h"

namespace wallCrashFighter {

struct Ult : kit::OverlayClip {
    RT_CLASS("wallCrashFighter::ULT")
    Ult();
};

}  // namespace wallCrashFighter
