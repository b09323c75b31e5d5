/*
 * Draws the golden finisher over the held fight.
 */
#include "CaidanScene.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

CaidanScene::CaidanScene() : FinisherScene(90, colours::ink) {
    // Orbs start 12 frames apart and fly 24 frames each, so two overlap at a time. Their paths
    // cross: the first climbs from y 500 to 120, the last only from 320 to 300.
    for (int i = 0; i < 4; ++i)
        art.mark({.kind = Mark::Kind::Orb, .from = 6 + 12 * i, .to = 30 + 12 * i, .x = 100, .y = 500.0 - 60 * i, .size = 60,
                  .color = colours::gold, .toX = 700, .toY = 120.0 + 60 * i});
    art.mark({.kind = Mark::Kind::Aura, .from = 20, .to = 88, .x = 400, .y = 320, .size = 380, .color = colours::gold});
    art.mark({.kind = Mark::Kind::Bolt, .from = 70, .to = 84, .x = 400, .y = 0, .size = 40, .color = colours::gold, .toX = 400, .toY = 600});
    art.mark({.kind = Mark::Kind::Blast, .from = 82, .to = 97, .x = 400, .y = 320, .size = 420, .color = colours::jade});
}

}  // namespace cloneSummonFighter
