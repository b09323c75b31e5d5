#pragma once
// The ultimate's cut-in `ScreenTitle` (the character clip's child `cbsvideo2`): shown on
// the fight screen with a large copy of the opponent (child "mc", put in at index 4 by the
// character clip, which also sets `owner_mc`), held in "被打" at the marker `XY`. Frame 1
// pauses the music and starts the placement; from frame 2 the scene steps one frame per
// animation tick of its owner. It slows the fight on 7, shakes and flashes the screen
// through side 1's fighter from 39 to 174, resumes the music on 281 and leaves on 283.
#include "CutScene.h"

namespace cloneSummonFighter {

class CutInScene : public kit::CutScene {
public:
    RT_CLASS("cloneSummonFighter::ScreenTitle")
    CutInScene();
};

}  // namespace cloneSummonFighter
