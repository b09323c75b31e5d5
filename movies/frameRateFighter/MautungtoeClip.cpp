/*
 * Builds the 40-frame fan attack: it first allows leaving the map, then jumps by the target, with
 * petals from frame 2.
 */
#include "MautungtoeClip.h"

#include "RateLook.h"

namespace frameRateFighter {

MautungtoeClip::MautungtoeClip() : AttackClip(40) {
    at(1, attacker.setCrossMap(true), attacker.moveToTarget(-84, -112));
    art.mark({.kind = kit::Mark::Kind::Petals, .from = 2, .to = 40, .x = 0, .y = 0, .size = 90, .color = RateLook::fanColor});
}

}  // namespace frameRateFighter
