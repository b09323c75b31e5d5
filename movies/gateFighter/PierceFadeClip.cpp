/*
 * Shows one wind mark from frame 2 and leaves as that mark ends, on 30.
 */
#include "PierceFadeClip.h"

#include "GateLook.h"

namespace gateFighter {

PierceFadeClip::PierceFadeClip() : AttackClip(32) {
    at(30, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Wind, .from = 2, .to = 30, .x = -60, .y = -60, .size = 200, .color = GateLook::emberColor});
}

}  // namespace gateFighter
