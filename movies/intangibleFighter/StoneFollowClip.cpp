/*
 * Draws shards until frame 16 and a shorter ring until 8, both centred 40 above the clip's own
 * origin.
 */
#include "StoneFollowClip.h"

#include "IntangibleLook.h"

namespace intangibleFighter {

StoneFollowClip::StoneFollowClip() : AttackClip(18) {
    art.mark({.kind = kit::Mark::Kind::Shards, .from = 2, .to = 16, .x = 0, .y = -40, .size = 70, .color = IntangibleLook::warpColor});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 8, .x = 0, .y = -40, .size = 50, .color = IntangibleLook::veilColor});
}

}  // namespace intangibleFighter
