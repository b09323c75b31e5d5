/*
 * Draws a turning whirl that grows from size 64 to 100, then smoke, with one hit box open on
 * frames 4 to 18.
 */
#include "CounterWindGust.h"

namespace counterWind {

using kit::Mark;

CounterWindGust::CounterWindGust() : AttackClip(24) {
    for (int f = 2; f <= 20; f += 3)
        art.mark({.kind = Mark::Kind::Wind, .from = f, .to = f + 2, .x = 60, .y = -60, .size = 60.0 + 2 * f, .angle = 30.0 * f, .color = 0x90E0C0});
    art.mark({.kind = Mark::Kind::Smoke, .from = 20, .to = 23, .x = 60, .y = -40, .size = 60, .color = 0xC8F0E0});
    hitBox("fengatm", 4, 18, {20, -130, 90, 130});
}

}  // namespace counterWind
