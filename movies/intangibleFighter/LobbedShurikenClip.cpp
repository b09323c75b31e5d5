/*
 * Adds three marks to the kit's lobbed shuriken, one after another: a ring until frame 16, a crack
 * beneath from 17 to 40, and a spark from 45.
 */
#include "LobbedShurikenClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

LobbedShurikenClip::LobbedShurikenClip() {
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 16, .x = 0, .y = 0, .size = 22, .color = Ink::steel});
    art.mark({.kind = Mark::Kind::Spark, .from = 45, .to = 47, .x = 0, .y = 0, .size = 30, .color = IntangibleLook::veilColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 17, .to = 40, .x = 0, .y = 0, .size = 40, .color = Ink::steel});
}

}  // namespace intangibleFighter
