/*
 * Passes the crash's impact, length and colour to the shared wall clip, then schedules three steps
 * of its own.
 */
#include "WallCrashClip.h"

namespace wallBounceFighter {

WallCrashClip::WallCrashClip(uint32_t color)
    : WallClip({.impact = {.shakeX = 3, .shakeY = 3, .flashes = 1, .slow = 0}, .impactOn = 4, .frames = 27, .color = color}) {
    at(2, attacker.moveToTarget(0, 0));
    at(8, attacker.effect.endShake());
    at(25, attacker.endAct());
}

}  // namespace wallBounceFighter
