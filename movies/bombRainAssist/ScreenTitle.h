#pragma once
// The call's title over the marshal's head: a red banner unfurling behind a bomb emblem;
// the engine steps it, and at its frame 61 it stops and takes itself off its parent.
#include "DrawnClip.h"

namespace bombRain {

struct ScreenTitle : kit::DrawnClip {
    RT_CLASS("bombRainAssist::ScreenTitle")
    ScreenTitle();
};

}  // namespace bombRain
