/*
 * Builds the stone's script, boxes and art in its constructor. Contact jumps to "hit" on 28, past
 * the removal on 27, so a stone that met nobody goes there.
 */
#include "StoneWaveClip.h"

#include "WallCrashLook.h"

namespace wallCrashFighter {

using kit::Mark;

StoneWaveClip::StoneWaveClip() : AttackClip(165) {
    labels({{28, "hit"}});
    at(3, attacker.move(-25, 0), attacker.setHitTarget("zh15atm", "hit"));
    at(27, attacker.removeSelf());
    at(30, attacker.damping(5, 0));
    during(31, 62, attacker.effect.shake(0, 1));
    during(63, 140, attacker.effect.shake(0, 2));
    at(160, attacker.removeSelf());
    at(163, attacker.endAct());
    // The running box closes on 26, just before that removal; the two later boxes lie beyond "hit"
    // and need the contact.
    hitBox("zh15atm", 3, 26, {-50, -60, 100, 60});
    hitBox("zh1atm", 28, 60, {-70, -110, 140, 110});
    hitBox("zh2atm", 100, 110, {-80, -140, 160, 140});
    art.mark({.kind = Mark::Kind::Rock, .from = 3, .to = 26, .x = 0, .y = -30, .size = 50, .color = WallCrashLook::stoneColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 28, .to = 158, .x = 0, .y = -10, .size = 120, .color = WallCrashLook::stoneColor});
    art.mark({.kind = Mark::Kind::Shards, .from = 28, .to = 140, .x = 0, .y = -70, .size = 90, .color = WallCrashLook::stormColor});
}

}  // namespace wallCrashFighter
