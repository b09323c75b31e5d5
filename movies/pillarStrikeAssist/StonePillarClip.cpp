/*
 * Draws the pillar in stages: crack and glow first, then two rocks of different height and grey
 * standing until frame 26, then low rubble and smoke. It strikes only on 14 to 18, as the column
 * comes up.
 */
#include "StonePillarClip.h"

namespace pillarStrike {

using kit::Mark;

StonePillarClip::StonePillarClip() : DrawnClip(36) {
    art.underMark({.kind = Mark::Kind::Crack, .from = 2, .to = 14, .x = 0, .y = 0, .size = 80, .color = 0xE06020});
    art.underMark({.kind = Mark::Kind::Aura, .from = 6, .to = 14, .x = 0, .y = -10, .size = 40, .color = 0xFF8030});
    art.mark({.kind = Mark::Kind::Rock, .from = 14, .to = 26, .x = 0, .y = 0, .size = 200, .color = 0x4A4448});
    art.mark({.kind = Mark::Kind::Rock, .from = 15, .to = 26, .x = 18, .y = 0, .size = 130, .color = 0x5A5258});
    art.mark({.kind = Mark::Kind::Rock, .from = 26, .to = 34, .x = 0, .y = 0, .size = 60, .color = 0x4A4448});
    art.mark({.kind = Mark::Kind::Smoke, .from = 24, .to = 34, .x = 0, .y = -40, .size = 80, .color = 0x7A7070});
    // Spans x -35 to 35 and y -200 to 0, so it is centred on the pillar and rests on the ground.
    hitBox("atm1", 14, 18, {-35, -200, 70, 200});
}

}  // namespace pillarStrike
