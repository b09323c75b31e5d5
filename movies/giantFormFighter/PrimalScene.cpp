/*
 * Lays out the cut-scene as a frame table, followed by the art drawn behind and over it. The rows
 * split the frames between holding and releasing the fight, so a range that is changed needs its
 * neighbours changed too.
 */
#include "PrimalScene.h"

#include <string>

#include "GiantFormLook.h"
#include "rt/Sprite.h"

namespace giantFormFighter {

using kit::Mark;
using L = GiantFormLook;

PrimalScene::PrimalScene() : CutScene(FRAMES, {.pose = "被打"}) {
    // The scene's art holds the copy at child index 10, above nine layers of its own.
    for (int layer = 1; layer <= 10; ++layer)
        place(1, FRAMES, "layer" + std::to_string(layer), [] { return rt::make<rt::Sprite>(); });

    // Frames | Script (one line a row of the table)
    at(1, pauseMusic(), showCopy(false), follow());
    at(2, lowerRate());
    during(7, 53, holdFight());
    at(54, holdFight(), shake(8, 8));
    during(55, 88, holdFight());
    // Scaled before it is shown, so the copy never appears upright first.
    at(89, holdFight(), scaleCopy(0.8, -0.8), showCopy(true));
    during(90, 118, holdFight());
    at(119, holdFight(), showCopy(false));
    during(120, 129, holdFight());
    at(130, holdFight(), startShake(2, 2));
    during(131, 150, holdFight());
    // These shake frames are cut out of the ranges around them, and so carry their own
    // holdFight(): 151 lies between 131 to 150 and 152 to 170.
    at({151, 171, 193, 199, 201, 205, 214}, holdFight(), shake(4, 4));
    during(152, 170, holdFight());
    during(172, 174, releaseFight());
    during(175, 192, holdFight());
    during(194, 198, holdFight());
    at(200, holdFight());
    during(202, 204, holdFight());
    during(206, 208, holdFight());
    during(209, 211, releaseFight());
    at({212, 213}, holdFight());
    during(215, 230, holdFight());
    during(231, 246, releaseFight());
    at(247, releaseFight(), endShake(), showCopy(false));
    during(248, 286, releaseFight());
    // Ends the running window of 231 to 286. No row holds after 288, so the pause set there has to
    // last until 306 releases it.
    at(287, holdFight(), resumeMusic());
    at(288, holdFight());
    // The rate lowered on frame 2 is given back one frame before the scene ends.
    at(305, restoreRate());
    at(306, end(), releaseFight());

    art.backdrop(0x0C0806, 0.85, {0, 0, 800, 600});
    art.mark({.kind = Mark::Kind::Rock, .from = 7, .to = 170, .x = 400, .y = 420, .size = 520, .color = L::stoneColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 54, .to = 230, .x = 400, .y = 470, .size = 700, .color = L::magmaColor});
    art.mark({.kind = Mark::Kind::Flame, .from = 130, .to = 246, .x = 400, .y = 360, .size = 480, .color = L::magmaColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 231, .to = 286, .x = 400, .y = 300, .size = 640, .color = L::magmaColor});
    art.mark({.kind = Mark::Kind::Smoke, .from = 248, .to = 304, .x = 400, .y = 320, .size = 600, .color = L::stoneColor});
}

}  // namespace giantFormFighter
