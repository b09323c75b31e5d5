/*
 * Adds only drawing to the kit's wood stake and leaves its behaviour alone. Wind and a slanting
 * bolt last until frame 31, and a wider crack with later petals takes over from 32.
 */
#include "WoodDragonClip.h"

#include "PhasingLook.h"

namespace phasingFighter {

using kit::Mark;
using L = PhasingLook;

WoodDragonClip::WoodDragonClip() {
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 31, .x = -40, .y = -40, .size = 70, .angle = 45, .color = L::leafColor});
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 31, .x = -60, .y = -60, .size = 20, .color = L::barkColor, .toX = 20, .toY = 20});
    art.underMark({.kind = Mark::Kind::Crack, .from = 6, .to = 24, .x = 0, .y = 0, .size = 90, .color = L::barkColor});
    // Starts on the frame after the wind and bolt end, so the two stages do not overlap.
    art.underMark({.kind = Mark::Kind::Crack, .from = 32, .to = 35, .x = 0, .y = 0, .size = 120, .color = L::barkColor});
    art.mark({.kind = Mark::Kind::Petals, .from = 38, .to = 45, .x = 0, .y = -20, .size = 60, .color = L::leafColor});
}

}  // namespace phasingFighter
