/*
 * Moves itself to the target on frame 1, then plays a ring and a shorter spark that both start on
 * frame 2, after the move.
 */
#include "GuardSparkClip.h"

#include "GuardCrushLook.h"

namespace guardCrushFighter {

using K = kit::Mark::Kind;
using L = GuardCrushLook;

GuardSparkClip::GuardSparkClip() : AttackClip(12) {
    at(1, attacker.moveToTarget(10, -30));
    lay({.frames = 12,
         .marks = {{.kind = K::Ring, .from = 2, .to = 9, .size = 60, .color = L::steel},
                   {.kind = K::Spark, .from = 2, .to = 7, .size = 46, .color = L::ember}}});
}

}  // namespace guardCrushFighter
