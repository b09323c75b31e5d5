#pragma once
// The summon cut-scene ("cbsvideo2") of the ultimate: 283 frames laid over the fight screen
// with a copy of the opponent's own character clip ("mc") held in its falling pose on the
// marker "XY", swept along a spiral into the pocket space, shrinking. It pauses the music
// (1 to 257), lowers a 60 frames per second stage to 30 (2 to 282), holds the fight (7 to
// 211, asserted on every frame), shakes the screen, and leaves the screen at 283.
#include "CutScene.h"

namespace intangibleFighter {

struct SummonScene : kit::CutScene {
    RT_CLASS("intangibleFighter::SummonScene")
    SummonScene();
};

}  // namespace intangibleFighter
