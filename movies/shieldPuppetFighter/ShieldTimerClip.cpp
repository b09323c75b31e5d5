/*
 * Counts out the shield's life in frames and reports its end through the owner root's `dunbreak`;
 * it breaks nothing itself.
 */
#include "ShieldTimerClip.h"

#include "PuppetLook.h"

namespace shieldPuppetFighter {

ShieldTimerClip::ShieldTimerClip() : AttackClip(454) {
    labels({{451, "变化"}});
    at(1, attacker.setCrossMap(true));
    at(450, dunbreak_.set(true));
    at(451, dunbreak_.set(false));
    at(452, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Rock, .from = 451, .to = 452, .x = 0, .y = -20, .size = 40, .color = PuppetLook::rock});
}

}  // namespace shieldPuppetFighter
