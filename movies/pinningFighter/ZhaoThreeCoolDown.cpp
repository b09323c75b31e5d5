/*
 * Holds 招3 shut through frame 18, where it removes itself, one frame before its end.
 */
#include "ZhaoThreeCoolDown.h"

namespace pinningFighter {

ZhaoThreeCoolDown::ZhaoThreeCoolDown()
    : CoolDownClip({.slots = {kit::Slot::zhao3}, .from = 1, .until = lockEnd, .reopenOn = {"站立"}, .frames = lockEnd + 1}) {
    at(lockEnd, attacker.removeSelf());
}

}  // namespace pinningFighter
