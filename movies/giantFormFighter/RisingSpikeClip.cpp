/*
 * Sets up an effect whose crack marks the spot until frame 14 and gives way to shards on 15, as
 * the hit box opens.
 */
#include "RisingSpikeClip.h"

#include "GiantFormLook.h"

namespace giantFormFighter {

using kit::Mark;

// Takes the id without its suffix: "k2" opens the box "k2atm".
RisingSpikeClip::RisingSpikeClip(const std::string& box)
    : EffectClip({.frames = 43,
                  .boxes = {{box + "atm", 15, 18, {-45, -170, 90, 170}}},
                  .crossMap = true,
                  .removals = {41},
                  .marks = {{.kind = Mark::Kind::Crack, .from = 2, .to = 14, .x = 0, .y = 0, .size = 90,
                             .color = GiantFormLook::magmaColor},
                            {.kind = Mark::Kind::Shards, .from = 15, .to = 38, .x = 0, .y = -85, .size = 170,
                             .color = GiantFormLook::stoneColor}}}) {
    // Stops six frames before the box opens, which leaves the opponent time to step off.
    at(9, attacker.stopFollowTarget());
    at(15, attacker.effect.shake(1, 1), attacker.effect.shine());
}

}  // namespace giantFormFighter
