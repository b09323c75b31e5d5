/*
 * Lays one smoke mark on a 12-frame clip; without a controller the removal step does nothing and
 * the mark simply plays out.
 */
#include "TrailClip.h"

#include "IntangibleLook.h"

namespace intangibleFighter {

TrailClip::TrailClip() : AttackClip(12) {
    at(10, attacker.removeSelf());
    art.mark({.kind = kit::Mark::Kind::Smoke, .from = 2, .to = 10, .x = 0, .y = -60, .size = 60, .color = IntangibleLook::warpColor});
}

}  // namespace intangibleFighter
