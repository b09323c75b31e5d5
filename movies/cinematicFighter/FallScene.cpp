/*
 * Draws a 40-frame fall whose marks span the whole loop, mirrored by side.
 */
#include "FallScene.h"

#include "FinisherInk.h"

namespace cinematicFighter {

using kit::Mark;

FallScene::FallScene(SceneSide side) : OverlayClip({.frames = 40, .veil = finisherInk::sky, .veilAlpha = 0.85}) {
    namespace ink = finisherInk;
    // On the right the streaks stand at 660, 470, 280 and 110; straight up (-90) is the same for
    // both sides, so the angle stays.
    for (double streak : {140.0, 330.0, 520.0, 690.0})
        art.mark({.kind = Mark::Kind::Wind, .from = 1, .to = 40, .x = across(side, streak), .y = 300, .size = 560, .angle = -90,
                  .color = ink::pale});
    art.mark({.kind = Mark::Kind::Rock, .from = 1, .to = 40, .x = across(side, 470), .y = 380, .size = 220, .color = ink::ash});
    art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 40, .x = across(side, 300), .y = 220, .size = 160, .color = ink::cyan});
}

}  // namespace cinematicFighter
