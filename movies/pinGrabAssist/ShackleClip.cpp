/*
 * Draws a new ring every six frames from 2 to 134, with a brief spark in each round, and ends in
 * smoke from 140.
 */
#include "ShackleClip.h"

namespace pinGrab {

using kit::Mark;

ShackleClip::ShackleClip() : AttackClip(150) {
    at(1, toBack());
    for (int f = 2; f < 140; f += 6) {
        // `f % 18` cycles through 2, 8 and 14, giving sizes 72, 78 and 84 in turn.
        art.underMark({.kind = Mark::Kind::Ring, .from = f, .to = f + 5, .x = 0, .y = -6, .size = 70.0 + (f % 18), .color = 0x706A60});
        art.mark({.kind = Mark::Kind::Spark, .from = f + 2, .to = f + 4, .x = 30, .y = -20, .size = 10, .color = 0xC8C0B0});
    }
    art.mark({.kind = Mark::Kind::Smoke, .from = 140, .to = 148, .x = 0, .y = -20, .size = 60, .color = 0x504A44});
}

}  // namespace pinGrab
