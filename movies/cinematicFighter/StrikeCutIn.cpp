/*
 * Draws the 60-frame cut-in as a sequence: aura first, then slash, bolt and the ring where the
 * blow lands.
 */
#include "StrikeCutIn.h"

#include "FinisherInk.h"

namespace cinematicFighter {

using kit::Mark;

StrikeCutIn::StrikeCutIn(SceneSide side) : OverlayClip({.frames = 60, .veil = finisherInk::night, .veilAlpha = 0.7}) {
    namespace ink = finisherInk;
    art.mark({.kind = Mark::Kind::Aura, .from = 1, .to = 60, .x = across(side, 210), .y = 360, .size = 240, .color = ink::violet});
    // The right version turns -24 into 204 degrees.
    art.mark({.kind = Mark::Kind::Slash, .from = 4, .to = 40, .x = 400, .y = 300, .size = 760,
              .angle = heading(side, -24), .color = ink::cyan});
    // Only x is mirrored: the bolt runs from 160 to 700, or from 640 to 100.
    art.mark({.kind = Mark::Kind::Bolt, .from = 10, .to = 60, .x = across(side, 160), .y = 240, .size = 30,
              .color = ink::pale, .toX = across(side, 700), .toY = 380});
    art.mark({.kind = Mark::Kind::Ring, .from = 20, .to = 60, .x = across(side, 620), .y = 330, .size = 200, .color = ink::cyan});
}

}  // namespace cinematicFighter
