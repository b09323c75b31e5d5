/*
 * Shows petals with a shorter aura inside their span, and has no hit box and no steps of its own.
 */
#include "CanopyClip.h"

#include "SummonColours.h"

namespace cloneSummonFighter {

using kit::Mark;

CanopyClip::CanopyClip() : AttackClip(90) {
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 88, .x = 0, .y = -40, .size = 260, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Aura, .from = 10, .to = 80, .x = 0, .y = -40, .size = 200, .color = colours::jade});
}

}  // namespace cloneSummonFighter
