/*
 * Assembles the clip in its constructor: the frame steps, then the marks scaled by `size`, then
 * the hit box if one is named.
 */
#include "BatCrossClip.h"

namespace batFighter {

using kit::Mark;

BatCrossClip::BatCrossClip(const std::string& hitBox, uint32_t color, double size) : AttackClip(16) {
    at(1, attacker.setCrossMap(true));
    at(10, attacker.endAct());
    art.underMark({.kind = Mark::Kind::Smoke, .from = 2, .to = 14, .x = 0, .y = -size * 0.5, .size = size, .color = color});
    art.mark({.kind = Mark::Kind::Slash, .from = 3, .to = 9, .x = 0, .y = -size * 0.6, .size = size * 1.2, .angle = -25,
              .color = color});
    // At size 100 the box starts at (-60, -120) and is 140 wide and 120 high.
    if (!hitBox.empty()) this->hitBox(hitBox, 3, 6, {-size * 0.6, -size * 1.2, size * 1.4, size * 1.2});
}

}  // namespace batFighter
