/*
 * Loops the fall over frames 2 to 10 until something ends it, then plays the burst once. Two
 * checks set on frame 1, one for the floor and one for the casing's box, lead to the same label,
 * so a burst in the air and one on the ground are the same frames.
 */
#include "SmallBombClip.h"

namespace bombRain {

using kit::Mark;

SmallBombClip::SmallBombClip() : AttackClip(30) {
    labels({{2, "s"}, {11, "floor"}});
    at(1, attacker.setTouchFloor("floor"), attacker.move(0, 15), attacker.setHitTarget("boomjcatm", "floor"));
    at(10, attacker.gotoAndPlay("s"));
    // Stopping the fall matters most after a hit in the air, where no floor holds the bomb: the
    // burst box on 12 to 15 stays where it touched.
    at(11, attacker.endAct(), attacker.move(0, 0), attacker.effect.shake(2, 2));

    // A finned iron shell, whistling down with a spark at its tail.
    for (int f = 2; f <= 10; ++f) {
        art.mark({.kind = Mark::Kind::Orb, .from = f, .to = f, .x = 0, .y = -14, .size = 14, .color = 0x3A3C44});
        art.mark({.kind = Mark::Kind::Slash, .from = f, .to = f, .x = 0, .y = -30, .size = 16, .angle = 90, .color = 0x80848C});
        art.underMark({.kind = Mark::Kind::Spark, .from = f, .to = f, .x = 0, .y = -40, .size = 8, .color = 0xFFB040});
    }
    art.mark({.kind = Mark::Kind::Blast, .from = 11, .to = 20, .x = 0, .y = -30, .size = 90, .color = 0xFF8A20});
    art.mark({.kind = Mark::Kind::Smoke, .from = 15, .to = 28, .x = 0, .y = -50, .size = 70, .color = 0x5A5048});
    art.underMark({.kind = Mark::Kind::Crack, .from = 12, .to = 28, .x = 0, .y = 0, .size = 70, .color = 0x4A3828});

    hitBox("boomjcatm", 2, 10, {-10, -30, 20, 30});
    hitBox("boomatm", 12, 15, {-45, -80, 90, 90});
}

}  // namespace bombRain
