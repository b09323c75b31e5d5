/*
 * Registers the spark before moving it, because the move goes through the controller that
 * registration brings.
 */
#include "SparkClip.h"

namespace kit {

SparkClip::SparkClip(Spark o) : AttackClip(o.frames) {
    at(o.launchOn, registerSelf(), attacker.moveToTarget(0, 0));
    art.mark({.kind = Mark::Kind::Spark, .from = 2, .to = o.frames, .x = 0, .y = -50, .size = 50, .color = o.color});
}

BackClip::BackClip(int totalFrames) : AttackClip(totalFrames) { at(2, toBack()); }

}  // namespace kit
