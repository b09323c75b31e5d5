/*
 * Scripts a 30-frame cut-scene in which each change to music, frame rate, fight or shake is undone
 * by a later frame.
 */
#include "PiecesScene.h"

#include "rt/Sprite.h"

namespace kitPieces {

PiecesScene::PiecesScene() : CutScene(30, {.pose = "击飞_落", .marker = "XY"}) {
    place(1, 10, "XY", [] { return rt::make<rt::Sprite>(); }).at(100, 100);
    // The marker jumps on frame 11, so the following copy has a second position to reach.
    place(11, 30, "XY", [] { return rt::make<rt::Sprite>(); }).at(200, 150);
    at(1, pauseMusic(), follow());
    at(2, lowerRate());
    during(5, 15, holdFight());
    at(6, shake(8, 8));
    at(8, scaleCopy(-2, 2));
    at(10, startShake(2, 2));
    // Ends the hold that frames 5 to 15 keep renewing.
    at(16, releaseFight());
    at(18, endShake());
    at(20, resumeMusic());
    at(28, restoreRate());
    at(30, end());
}

}  // namespace kitPieces
