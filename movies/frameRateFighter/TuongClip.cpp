/*
 * Runs a 24-frame wall clip whose blow on frame 3 falls inside the shake of frames 1 to 6, just as
 * its shards begin to show.
 */
#include "TuongClip.h"

namespace frameRateFighter {

TuongClip::TuongClip() : AttackClip(24) {
    at(1, attacker.effect.startShake(5.2, 3), attacker.moveToTarget(0, 0));
    at(3, attacker.ownerFighter.strikeTarget("daplai"));
    at(6, attacker.effect.endShake());
    art.mark({.kind = kit::Mark::Kind::Crack, .from = 2, .to = 24, .x = 0, .y = -70, .size = 120, .color = 0xE8D8D0});
    art.mark({.kind = kit::Mark::Kind::Shards, .from = 3, .to = 14, .x = 0, .y = -70, .size = 90, .color = 0xB0203A});
}

}  // namespace frameRateFighter
