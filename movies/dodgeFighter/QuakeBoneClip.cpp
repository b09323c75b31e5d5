/*
 * Lays out a 24 frame attack in its constructor: timed actions, drawn marks and one hit box, tied
 * together only by their frame numbers.
 */
#include "QuakeBoneClip.h"

#include "DodgeLook.h"

namespace dodgeFighter {

using kit::Mark;

QuakeBoneClip::QuakeBoneClip() : AttackClip(24) {
    at(2, attacker.endAct());
    at(14, attacker.effect.startShake(0, 1));
    at(17, attacker.effect.endShake());
    art.underMark({.kind = Mark::Kind::Crack, .from = 2, .to = 20, .x = 0, .y = 0, .size = 90, .color = 0x6A6478});
    // The spikes stand 22 apart, from -44 to 44, with sizes 70, 95, 120, 70 and 95; odd ones start
    // a frame late, at 7.
    for (int i = 0; i < 5; ++i)
        art.mark({.kind = Mark::Kind::Rock, .from = 6 + i % 2, .to = 20, .x = (i - 2) * 22.0, .y = 0,
                  .size = 70 + 25.0 * (i % 3), .color = DodgeLook::boneColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 6, .to = 16, .x = 0, .y = 0, .size = 80, .color = DodgeLook::glowColor});
    // The box opens at 7, once all the spikes have started, and closes with the ring at 16, before
    // they are gone.
    hitBox("gtatm", 7, 16, {-60, -110, 120, 110});
}

}  // namespace dodgeFighter
