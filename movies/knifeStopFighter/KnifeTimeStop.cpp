/*
 * Adds two rings to the time stop: an ice-coloured one as it sets in and a smaller steel-coloured
 * one as it ends.
 */
#include "KnifeTimeStop.h"

#include "KnifeLook.h"

namespace knifeStopFighter {

using kit::Mark;

KnifeTimeStop::KnifeTimeStop() : TimeStopClip({.freezeHold = kit::FreezeHold{}}) {
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 30, .x = 0, .y = -70, .size = 240, .color = KnifeLook::iceColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 270, .to = 296, .x = 0, .y = -70, .size = 160, .color = KnifeLook::steelColor});
}

}  // namespace knifeStopFighter
