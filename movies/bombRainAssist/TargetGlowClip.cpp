/*
 * Sets its depth and direction once on frame 1, then draws a ring and an aura until its end.
 */
#include "TargetGlowClip.h"

namespace bombRain {

using kit::Mark;

TargetGlowClip::TargetGlowClip() : AttackClip(24) {
    at(1, toBack(), [this] {
        // Only a parent at exactly -1 counts; -1 times -2 shows the glow at +2.
        if (parent()->scaleX == -1) scaleX = -2;
    });
    art.underMark({.kind = Mark::Kind::Ring, .from = 2, .to = 24, .x = 0, .y = 0, .size = 160, .color = 0xD03020});
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 24, .x = 0, .y = -6, .size = 70, .color = 0xFF6040});
}

}  // namespace bombRain
