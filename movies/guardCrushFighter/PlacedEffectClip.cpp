/*
 * Turns a PlacedEffect into frame 1 steps, registration first, and marks laid over the clip's
 * whole length.
 */
#include "PlacedEffectClip.h"

namespace guardCrushFighter {

PlacedEffectClip::PlacedEffectClip(const PlacedEffect& options) : AttackClip(options.frames) {
    at(1, registerSelf());
    // Left unset, this adds no step; an explicit false is still written.
    if (options.crossMap) at(1, attacker.setCrossMap(*options.crossMap));
    if (options.toBack) at(1, toBack());
    lay({.frames = options.frames, .marks = options.marks});
}

}  // namespace guardCrushFighter
