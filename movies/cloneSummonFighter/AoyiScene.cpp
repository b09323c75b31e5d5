/*
 * Draws the forest finisher over the held fight.
 */
#include "AoyiScene.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

AoyiScene::AoyiScene() : FinisherScene(53, colours::ink) {
    // Six rocks rise from left to right, four frames and 128 px apart: the first on frame 4 at x
    // 80, the last on frame 24 at x 720.
    for (int i = 0; i < 6; ++i)
        art.mark({.kind = Mark::Kind::Rock, .from = 4 + 4 * i, .to = 52, .x = 80.0 + 128 * i, .y = 600, .size = 180, .color = colours::moss});
    art.mark({.kind = Mark::Kind::Petals, .from = 10, .to = 50, .x = 400, .y = 300, .size = 420, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Slash, .from = 30, .to = 44, .x = 400, .y = 300, .size = 700, .angle = -20, .color = colours::jade});
    art.mark({.kind = Mark::Kind::Blast, .from = 44, .to = 60, .x = 400, .y = 300, .size = 360, .color = colours::jade});
}

}  // namespace cloneSummonFighter
