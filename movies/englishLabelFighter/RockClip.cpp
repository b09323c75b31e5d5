/*
 * Draws a rock with a crack under it from frame 2, the frame that also sends it to the back.
 */
#include "RockClip.h"

namespace englishLabelFighter {

RockClip::RockClip() : DrawnClip(30) {
    at(2, toBack());
    art.mark({.kind = kit::Mark::Kind::Rock, .from = 2, .to = 29, .x = 0, .y = -20, .size = 110, .color = 0x7A6A88});
    art.underMark({.kind = kit::Mark::Kind::Crack, .from = 2, .to = 29, .x = 0, .y = 0, .size = 150, .color = 0x3A1E4E});
}

}  // namespace englishLabelFighter
