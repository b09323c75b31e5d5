#pragma once
// The primal cinematic's full-screen cut-scene (the human form's "cbsvideo2"): laid over the
// fight screen with a copy of the opponent's character clip held on its hurt pose, it plays
// by itself, one frame a stage frame, for 306 frames: it pauses the music, lowers a 60
// frames-per-second stage to 30, holds the fight logic paused on every frame of its holds
// (so a hit-stop's end or another script's resume lets the fight run for one frame at
// most) with three running windows (172-174, 209-211, 231-286), shakes the screen through
// side 1's fighter, shows the copy upside down from 89 to 119, and at its end brings back
// music, rate and the running fight and leaves.
#include "CutScene.h"

namespace giantFormFighter {

class PrimalScene : public kit::CutScene {
public:
    RT_CLASS("giantFormFighter::PrimalScene")
    PrimalScene();

    static constexpr int FRAMES = 306;
};

}  // namespace giantFormFighter
