/*
 * Closes one slot until `until`, then removes itself two frames before its end.
 */
#include "CinematicCoolDown.h"

namespace cinematicFighter {

CinematicCoolDown::CinematicCoolDown(kit::Slot slot, int until)
    : CoolDownClip({.slots = {slot}, .until = until, .frames = until + 6}) {
    at(until + 4, attacker.removeSelf());
}

}  // namespace cinematicFighter
