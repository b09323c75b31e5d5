/*
 * Derives a whole effect from one Burst: with 16 frames the smoke and ring end at frame 15 and the
 * main shape two frames earlier, at 13.
 */
#include "BatBurstClip.h"

namespace batFighter {

using kit::Mark;

BatBurstClip::BatBurstClip(Burst b) : AttackClip(b.frames) {
    const int last = b.frames - 1;
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = last, .x = 0, .y = 0, .size = b.size * 0.8, .color = 0x2A2238});
    art.mark({.kind = b.kind, .from = 2, .to = last - 2, .x = 0, .y = 0, .size = b.size, .angle = b.angle, .color = b.color});
    art.mark({.kind = Mark::Kind::Ring, .from = 4, .to = last, .x = 0, .y = 0, .size = b.size * 1.3, .color = b.color});
}

}  // namespace batFighter
