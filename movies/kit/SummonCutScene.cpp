/*
 * Fills the timeline once, at construction, and undoes the music pause, the lowered rate, the hold
 * and the held shake before the last frame leaves the screen.
 */
#include "SummonCutScene.h"

namespace kit {

SummonCutScene::SummonCutScene() : CutScene(FRAMES, {.pose = "击飞_落", .marker = "XY"}) {
    at(1, pauseMusic(), follow());
    at(2, lowerRate());
    during(7, 211, holdFight());
    at(24, shake(8, 8));
    at(54, scaleCopy(-2, 2));
    at(133, scaleCopy(-0.8, 0.8));
    at(136, scaleCopy(-0.6, 0.6));
    at(139, scaleCopy(-0.5, 0.5));
    at(154, startShake(2, 2));
    at({162, 174, 181, 187, 189, 193, 202}, shake(4, 4));
    // The first frame after the hold's range, so no later holdFight() holds the fight again.
    at(212, releaseFight());
    at(216, endShake());
    at(257, resumeMusic());
    at(282, restoreRate());
    at(283, end());
}

}  // namespace kit
