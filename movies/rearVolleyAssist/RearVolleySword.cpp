#include "RearVolleySword.h"

namespace rearVolley {

RearVolleySword::RearVolleySword() : DrawnClip(8) {
    for (int f = 1; f <= 8; ++f)
        art.mark({.kind = kit::Mark::Kind::Slash, .from = f, .to = f + 1, .x = 0, .y = 0, .size = 38, .angle = 45.0 * f, .color = 0xF0F0FF});
}

// Every frame is drawn: the blade has no rest frame.
void RearVolleySword::paintFrame(int frameNumber) { art.paint(graphics, frameNumber); }

}  // namespace rearVolley
