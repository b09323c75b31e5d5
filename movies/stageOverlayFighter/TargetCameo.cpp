/*
 * Builds a 40-frame attack clip that moves to the target on frame 2, draws a spark and a ring
 * there, and ends attacking on frame 38.
 */
#include "TargetCameo.h"

#include "StageOverlayLook.h"

namespace stageOverlayFighter {

using L = StageOverlayLook;

TargetCameo::TargetCameo() : AttackClip(40) {
    at(2, attacker.moveToTarget(120, -50));
    at(38, attacker.endAct());
    art.mark({.kind = kit::Mark::Kind::Spark, .from = 2, .to = 38, .x = 0, .y = 0, .size = 90, .color = L::goldColor});
    art.mark({.kind = kit::Mark::Kind::Ring, .from = 2, .to = 20, .x = 0, .y = 0, .size = 70, .color = L::blueColor});
}

}  // namespace stageOverlayFighter
