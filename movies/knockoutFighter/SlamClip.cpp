#include "SlamClip.h"

#include "KnockoutLook.h"

namespace knockoutFighter {

using kit::Mark;
using L = KnockoutLook;

SlamClip::SlamClip() : AttackClip(70) {
    at(68, attacker.endAct());
    art.mark({.kind = Mark::Kind::Orb, .from = 2, .to = 40, .x = 0, .y = -80, .size = 70, .color = L::emberColor});
    art.mark({.kind = Mark::Kind::Blast, .from = 40, .to = 66, .x = 0, .y = -20, .size = 150, .color = L::emberColor});
    art.mark({.kind = Mark::Kind::Crack, .from = 40, .to = 66, .x = 0, .y = 0, .size = 160, .color = L::dustColor});
    hitBox("ybs8atm", 3, 6, {-60, -140, 120, 140});
    hitBox("ybs81atm", 40, 43, {-90, -80, 180, 80});
}

}  // namespace knockoutFighter
