/*
 * Moves itself to the opponent once, then plays two short marks.
 */
#include "HitSpark.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

HitSpark::HitSpark() : AttackClip(12) {
    // The marks begin on frame 2, so nothing is drawn before this move has been made.
    at(1, attacker.moveToTarget(20, -30));
    art.mark({.kind = Mark::Kind::Spark, .from = 2, .to = 10, .x = 0, .y = 0, .size = 60, .color = colours::jade});
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 10, .x = 0, .y = 0, .size = 50, .color = colours::leaf});
}

}  // namespace cloneSummonFighter
