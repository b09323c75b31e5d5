/*
 * Moves the talisman, halts it at frame 33 and only then opens the burning box, so `k2` strikes
 * where it stopped.
 */
#include "PaperTalismanClip.h"

namespace paperDrift {

using kit::Mark;

PaperTalismanClip::PaperTalismanClip() : AttackClip(52) {
    at(1, attacker.move(5, 0));
    // A damping far above the speed of 5 takes all of it at once.
    at(33, attacker.damping(100000, 0));

    for (int f = 2; f < 34; f += 4)
        art.mark({.kind = Mark::Kind::Petals, .from = f, .to = f + 4, .x = 0, .y = (f % 8 ? -4.0 : 4.0), .size = 26, .color = 0xF4ECD0});
    art.mark({.kind = Mark::Kind::Orb, .from = 2, .to = 33, .x = 0, .y = 0, .size = 9, .color = 0xE02828});
    art.mark({.kind = Mark::Kind::Flame, .from = 34, .to = 48, .x = 0, .y = 10, .size = 80, .color = 0xFF6A20});
    art.mark({.kind = Mark::Kind::Smoke, .from = 42, .to = 50, .x = 0, .y = -30, .size = 50, .color = 0x6A6060});
    // Eight separate two-frame windows: 2-3, 6-7 and so on to 30-31.
    for (int f = 2; f <= 30; f += 4) hitBox("k1", f, f + 1, {-22, -22, 44, 44});
    hitBox("k2", 36, 40, {-40, -70, 80, 90});
}

}  // namespace paperDrift
