/*
 * Shows a 12-frame spark around an empty sprite named `daplai` and asks on its first frame to be
 * moved onto the opponent.
 */
#include "XiaoClip.h"

#include "RateLook.h"
#include "rt/Sprite.h"

namespace frameRateFighter {

XiaoClip::XiaoClip() : AttackClip(12) {
    at(1, attacker.moveToTarget(0, 0));
    place(1, 12, "daplai", [] { return rt::make<rt::Sprite>(); });
    art.mark({.kind = kit::Mark::Kind::Spark, .from = 1, .to = 12, .x = 0, .y = -40, .size = 30, .color = RateLook::fanColor});
}

}  // namespace frameRateFighter
