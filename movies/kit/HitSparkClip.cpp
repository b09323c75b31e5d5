/*
 * Sets up the whole spark in its constructor: placing and shaking on frame 1, and the drawn mark.
 */
#include "HitSparkClip.h"

namespace kit {

HitSparkClip::HitSparkClip(HitSpark o) : AttackClip(o.frames) {
    at(1, attacker.setCrossMap(true), attacker.moveToTarget(0, -34), [this] {
        const auto& root = attacker.ownerFighter.self;
        // The trailing call runs the step that shake returns.
        attacker.effect.shake(root.read("shakeX").toNumber(), root.read("shakeY").toNumber())();
    });
    art.mark({.kind = Mark::Kind::Spark, .from = 1, .to = o.frames, .x = 0, .y = 0, .size = 60, .color = o.color});
}

}  // namespace kit
