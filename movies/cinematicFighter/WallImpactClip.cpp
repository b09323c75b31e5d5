/*
 * Adds a blast to a self-launching spark. Removal on frame 11, where the blast ends, comes before
 * the 14 frames run out.
 */
#include "WallImpactClip.h"

#include "CinematicLook.h"

namespace cinematicFighter {

using kit::Mark;

WallImpactClip::WallImpactClip() : SparkClip({.launchOn = 2, .frames = 14, .color = CinematicLook::violet}) {
    at(11, attacker.removeSelf());
    art.mark({.kind = Mark::Kind::Blast, .from = 2, .to = 11, .x = 0, .y = -60, .size = 130, .color = CinematicLook::violet});
}

}  // namespace cinematicFighter
