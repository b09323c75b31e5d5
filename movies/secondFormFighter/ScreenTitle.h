#pragma once
// A title card of the movie's library that no script of the movie makes or names: its first
// frame puts it at its parent's origin; it has twelve frames and no other behaviour.
#include "KitClip.h"

namespace secondFormFighter {

struct ScreenTitle : kit::KitClip {
    RT_CLASS("secondFormFighter::ScreenTitle")
    ScreenTitle();
};

}  // namespace secondFormFighter
