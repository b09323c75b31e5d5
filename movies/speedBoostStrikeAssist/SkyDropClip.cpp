/*
 * Plays a 30-frame column of wind, with a bolt and a ground ring starting on frame 8 together with
 * the first hit box.
 */
#include "SkyDropClip.h"

namespace speedBoostStrike {

using kit::Mark;

SkyDropClip::SkyDropClip() : DrawnClip(30) {
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 8, .x = 0, .y = -260, .size = 50, .angle = 90, .color = 0xB8F0E0});
    art.mark({.kind = Mark::Kind::Wind, .from = 6, .to = 22, .x = 0, .y = -120, .size = 120, .angle = 90, .color = 0x80E0C8});
    art.mark({.kind = Mark::Kind::Bolt, .from = 8, .to = 14, .x = 0, .y = -300, .size = 20, .color = 0xE0FFF4, .toX = 0, .toY = 0});
    art.underMark({.kind = Mark::Kind::Ring, .from = 8, .to = 24, .x = 0, .y = 0, .size = 110, .color = 0x80E0C8});
    // Three separate windows, 8 to 10, 14 to 16 and 20 to 22, give the column three chances to
    // hit.
    for (int f : {8, 14, 20}) hitBox("atm1", f, f + 2, {-45, -220, 90, 220});
}

}  // namespace speedBoostStrike
