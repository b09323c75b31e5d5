/*
 * Configures the cool-down clip for the super slot and adds the petrification's end.
 */
#include "PetrifyTimerClip.h"

#include "PuppetLook.h"

namespace shieldPuppetFighter {

PetrifyTimerClip::PetrifyTimerClip()
    : CoolDownClip({.slots = {kit::Slot::bisha}, .until = 300, .reopenOn = {"站立"}, .frames = 302}) {
    // The flag falls 120 frames before the slot's closing ends.
    at(180, stoned_.set(false));
    at(300, attacker.removeSelf());
    hitBox("jcatm", 2, 4, {-160, -160, 320, 180});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 12, .x = 0, .y = -70, .size = 120, .color = PuppetLook::jade});
}

}  // namespace shieldPuppetFighter
