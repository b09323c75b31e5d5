/*
 * Sets up a wall clip whose frame steps mark the owner's root while the base class handles the
 * impact and hit box.
 */
#include "CrashWallClip.h"

namespace kit {

CrashWallClip::CrashWallClip(const CrashWall& wall)
    : WallClip({.impact = {.shakeX = 3, .shakeY = 1, .flashes = 0, .slow = 0}, .hitBox = wall.hitBox, .hitFrames = std::pair{2, 5},
                .frames = 40, .color = wall.color}) {
    at(1, attacker.moveToTarget(0, 0), toBack(), crashMark(999), attacker.effect.shake(5, 2));
    at(wall.clearsOn, crashMark(0));
}

// Looks the owner up when the step runs, because the constructor builds it before any fight has
// the wall.
Step CrashWallClip::crashMark(int value) const {
    return [this, value] {
        // Quiet for a wall the fight never took.
        if (attacker.ref().resolve()) attacker.ownerFighter.self.put("hwall", value);
    };
}

}  // namespace kit
