#pragma once
// The title card the human form lays over the HUD as it turns into the giant: it stands at
// (0, 0) of the HUD, plays by itself at the stage rate and takes itself off on its frame
// 49, whatever the fighter does meanwhile.
#include "OverlayClip.h"

namespace giantFormFighter {

class ScreenTitle : public kit::OverlayClip {
public:
    RT_CLASS("giantFormFighter::ScreenTitle")
    ScreenTitle();

    static constexpr int FRAMES = 49;
};

}  // namespace giantFormFighter
