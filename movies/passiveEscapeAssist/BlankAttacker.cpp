/*
 * Keeps itself running by looping between frames 2 and 3.
 */
#include "BlankAttacker.h"

namespace passiveEscape {

BlankAttacker::BlankAttacker() : AttackClip(4) {
    labels({{2, "loop"}});
    at(3, attacker.gotoAndPlay("loop"));
}

}  // namespace passiveEscape
