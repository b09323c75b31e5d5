/*
 * Dives at 45 degrees, speeds up once and spins in a loop until the floor sends it to frame 16,
 * where it brakes and its hit box is already closed.
 */
#include "DivingShurikenClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

DivingShurikenClip::DivingShurikenClip() : AttackClip(30) {
    labels({{8, "loop"}, {16, "hit"}});
    at(2, attacker.move(15, 15));
    at(3, attacker.setTouchFloor("hit"));
    at(7, attacker.move(19, 19));
    // Returns to frame 8, just past the speed change, so the loop does not repeat it.
    at(15, attacker.gotoAndPlay("loop"));
    at(16, attacker.damping(10, 10));

    hitBox("k31atm", 2, 15, {-18, -18, 36, 36});
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 15, .x = 0, .y = 0, .size = 20, .color = Ink::steel});
    art.mark({.kind = Mark::Kind::Wind, .from = 2, .to = 15, .x = -20, .y = -20, .size = 40, .angle = 45, .color = IntangibleLook::warpColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 16, .to = 28, .x = 0, .y = 0, .size = 40, .color = Ink::steel});
}

}  // namespace intangibleFighter
