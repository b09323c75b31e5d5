/*
 * Draws the 60-frame charge, with every x passed through across() so that one layout serves both
 * sides.
 */
#include "MegaScene.h"

#include "FinisherInk.h"

namespace cinematicFighter {

using kit::Mark;

MegaScene::MegaScene(SceneSide side) : OverlayClip({.frames = 60, .veil = finisherInk::night, .veilAlpha = 0.75}) {
    namespace ink = finisherInk;
    art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 60, .x = across(side, 220), .y = 340, .size = 300, .color = ink::violet});
    // Both ends are mirrored: the orb flies from 260 to 640 on the left version, from 540 to 160
    // on the right.
    art.mark({.kind = Mark::Kind::Orb, .from = 10, .to = 60, .x = across(side, 260), .y = 300, .size = 90, .color = ink::cyan,
              .toX = across(side, 640), .toY = 300});
    art.mark({.kind = Mark::Kind::Bolt, .from = 1, .to = 30, .x = across(side, 120), .y = 140, .size = 24, .color = ink::pale,
              .toX = across(side, 330), .toY = 460});
    // This bolt starts on the frame where the first ends, so the lightning does not pause.
    art.mark({.kind = Mark::Kind::Bolt, .from = 30, .to = 60, .x = across(side, 360), .y = 120, .size = 24, .color = ink::pale,
              .toX = across(side, 180), .toY = 480});
}

}  // namespace cinematicFighter
