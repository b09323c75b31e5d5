#pragma once
// A finisher cut-scene laid on the application's root when the ultimate leaves the
// opponent at 5 HP or less. Frame 1 lowers a 60 frames per second stage to 30 (noted in
// `FPS`) and puts the scene at (0, 0); frames 2 to 7 end the screen shake side 1's
// fighter started and hold the fight logic, which stays held on every frame up to the
// release; the scene plays on over the running fight and, on its last frame, restores the
// rate it lowered and stops there: it stays on the root. Aoyi and Caidan differ in length.
#include "CutScene.h"

namespace cloneSummonFighter {

class FinisherScene : public kit::CutScene {
protected:
    // `release`: the frame that resumes the fight; the scene ends seven frames later.
    FinisherScene(int release, uint32_t veil);
};

}  // namespace cloneSummonFighter
