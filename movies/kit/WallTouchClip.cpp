/*
 * Passes the inherited wall clip its shake values and adds the single frame 1 step.
 */
#include "WallTouchClip.h"

namespace kit {

WallTouchClip::WallTouchClip() : WallClip({.impact = {.shakeX = 5, .shakeY = 3, .flashes = 0, .slow = 0}}) {
    at(1, attacker.moveToTarget(0, 0));
}

}  // namespace kit
