#pragma once
// The tiger's cage, held up by the warden and stepped by the engine: it rattles, bursts
// open in a flash as the tiger leaps out, and at its frame 62 it stops and takes itself
// off its parent.
#include "DrawnClip.h"

namespace tigerSummon {

struct CageClip : kit::DrawnClip {
    RT_CLASS("tigerSummonAssist::CageClip")
    CageClip();
};

}  // namespace tigerSummon
