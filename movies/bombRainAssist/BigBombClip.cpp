/*
 * Keeps the bomb falling in a loop of frames 2 to 10 until the floor check throws it to "floor",
 * where the two blasts play out once. The check and the fall speed are set on frame 1, outside the
 * loop, and hold through every pass.
 */
#include "BigBombClip.h"

namespace bombRain {

using kit::Mark;

BigBombClip::BigBombClip() : AttackClip(62) {
    labels({{2, "s"}, {11, "floor"}});
    at(1, attacker.setTouchFloor("floor"), attacker.move(0, 15));
    // Without this jump the clip would reach frame 11 by itself and go off in mid-air.
    at(10, attacker.gotoAndPlay("s"));
    // The fall has to be stopped here, or the bomb would carry its speed into the blast frames.
    at(11, attacker.endAct(), attacker.move(0, 0), attacker.effect.shake(5, 5));
    at(43, attacker.effect.shake(8, 8));

    // A long-finned drum of a bomb, trailing fire.
    for (int f = 2; f <= 10; ++f) {
        art.underMark({.kind = Mark::Kind::Flame, .from = f, .to = f, .x = 0, .y = -120, .size = 40, .angle = -90, .color = 0xFF7A20});
        art.mark({.kind = Mark::Kind::Orb, .from = f, .to = f, .x = 0, .y = -40, .size = 40, .color = 0x2E3038});
        art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f, .x = 0, .y = -90, .size = 40, .angle = 90, .color = 0x6A6E78});
    }
    art.mark({.kind = Mark::Kind::Blast, .from = 11, .to = 26, .x = 0, .y = -60, .size = 240, .color = 0xFF6A18});
    art.mark({.kind = Mark::Kind::Smoke, .from = 18, .to = 42, .x = 0, .y = -120, .size = 200, .color = 0x4A4038});
    art.underMark({.kind = Mark::Kind::Crack, .from = 12, .to = 60, .x = 0, .y = 0, .size = 220, .color = 0x3A2818});
    art.mark({.kind = Mark::Kind::Ring, .from = 43, .to = 55, .x = 0, .y = -10, .size = 300, .color = 0xFFC060});
    art.mark({.kind = Mark::Kind::Rock, .from = 43, .to = 58, .x = 0, .y = -40, .size = 120, .color = 0x6A5440});

    hitBox("bigjcatm", 2, 10, {-22, -80, 44, 80});
    hitBox("bigboomatm", 12, 16, {-130, -200, 260, 210});
    // Wider but lower than the first blast: 340 px against 260 across, and 90 px up against 200.
    // It opens on the frame of the second shake, with the ring and the rocks.
    hitBox("bigzoomatm", 43, 46, {-170, -90, 340, 100});
}

}  // namespace bombRain
