#include "CheckedClip.h"

namespace checkedFighter {

using kit::Slot;

CheckedClip::CheckedClip() : LabelledClip(700) {
    move("砍1", 25).at(34, machine.idle());
    hitBox("nearatm", 27, 29, {0, -90, 70, 80});
    move("砍技1", 35).at(44, machine.idle());
    hitBox("faratm", 37, 39, {160, -90, 40, 80});
    move("跳砍", 45).at(47, machine.opens(Slot::attackAIR, "跳砍2")).at(54, machine.idle());
    move("跳砍2", 55).at(60, machine.idle());
    move("招1", 61).at(61, effect.bisha(false)).at(66, machine.stop());
    move("招2", 67).at(76, machine.idle());
    hitBox("lateatm", 69, 71, {0, -90, 70, 80});
    move("必杀", 77).at(700, machine.idle());
    hitBox("lastatm", 690, 692, {0, -90, 70, 80});
}

}  // namespace checkedFighter
