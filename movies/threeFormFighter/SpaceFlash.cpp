/*
 * Draws shards and then a silver ring around one centre, (400, 300); they overlap from frame 20 to
 * 60 and the ring lasts to the end.
 */
#include "SpaceFlash.h"

#include "ThreeFormLook.h"

namespace threeFormFighter {

using kit::Mark;

SpaceFlash::SpaceFlash() : OverlayClip({.frames = 98, .removes = true}) {
    art.mark({.kind = Mark::Kind::Shards, .from = 1, .to = 60, .x = 400, .y = 300, .size = 500, .color = ThreeFormLook::voidColor});
    art.mark({.kind = Mark::Kind::Ring, .from = 20, .to = 98, .x = 400, .y = 300, .size = 600, .color = ThreeFormLook::silverColor});
}

}  // namespace threeFormFighter
