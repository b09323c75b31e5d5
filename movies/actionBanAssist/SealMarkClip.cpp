/*
 * Draws the seal as repeating rings and sparks above one long shadow.
 */
#include "SealMarkClip.h"

namespace actionBan {

using kit::Mark;

SealMarkClip::SealMarkClip() : DrawnClip(86) {
    // Each ring starts where the last ends (2 to 10, 10 to 18), with a spark in its second half.
    for (int f = 2; f < 84; f += 8) {
        art.mark({.kind = Mark::Kind::Ring, .from = f, .to = f + 8, .x = 0, .y = -70, .size = 90, .color = 0x9A60E0});
        art.mark({.kind = Mark::Kind::Spark, .from = f + 4, .to = f + 8, .x = 0, .y = -110, .size = 30, .color = 0xD0B0FF});
    }
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 84, .x = 0, .y = 0, .size = 70, .color = 0x4A2A7A});
}

}  // namespace actionBan
