/*
 * Speeds the whirl up in four steps, stops it at frame 26 and opens light boxes first, then a
 * stronger one.
 */
#include "CycleWindGust.h"

namespace cycleWind {

using kit::Mark;

CycleWindGust::CycleWindGust() : AttackClip(32) {
    at(1, attacker.move(3, 0));
    at(4, attacker.move(5, 0));
    at(7, attacker.move(10, 0));
    at(10, attacker.move(15, 0));
    at(26, attacker.move(0, 0));

    for (int f = 2; f <= 28; f += 2)
        art.mark({.kind = Mark::Kind::Wind, .from = f, .to = f + 1, .x = 0, .y = -50, .size = 50.0 + f, .angle = 40.0 * f, .color = 0xB0D8FF});
    art.mark({.kind = Mark::Kind::Smoke, .from = 26, .to = 31, .x = 0, .y = -30, .size = 50, .color = 0xE0F0FF});
    // Light cuts as it speeds up, then the whirl's hard shove.
    for (int f = 2; f <= 18; f += 4) hitBox("wind1", f, f + 1, {-35, -100, 70, 100});
    // Opens while the whirl still moves at 15; the root's table gives it hitx -10, against 10 for
    // the light cuts.
    hitBox("wind2", 22, 24, {-45, -110, 90, 110});
}

}  // namespace cycleWind
