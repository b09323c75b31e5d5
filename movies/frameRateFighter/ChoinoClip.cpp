/*
 * Flies a marked hit box onward from frame 1 and restores the music on frame 770, the last frame
 * of the box and two before the clip's end.
 */
#include "ChoinoClip.h"

#include "FightSteps.h"
#include "RateLook.h"

namespace frameRateFighter {

ChoinoClip::ChoinoClip() : AttackClip(772) {
    at(1, attacker.setCrossMap(true), attacker.move(25, 0));
    at(770, kit::fight::resumeMusic());
    art.mark({.kind = kit::Mark::Kind::Orb, .from = 2, .to = 772, .x = 0, .y = -70, .size = 70, .color = RateLook::hollowColor});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 772, .x = 0, .y = -70, .size = 96, .color = 0x2A1040});
    hitBox("hollowatm", 2, 770, {-60, -130, 120, 120});
}

}  // namespace frameRateFighter
