/*
 * Sets up a 40-frame picture whose ring gives way to shards and a spark, with `atm1` hitting on
 * frames 14 to 17, while shards and spark are both drawn.
 */
#include "MirrorShardClip.h"

namespace damageMirror {

using kit::Mark;

MirrorShardClip::MirrorShardClip() : DrawnClip(40) {
    art.mark({.kind = Mark::Kind::Ring, .from = 2, .to = 14, .x = 70, .y = -60, .size = 70, .color = 0xC8E8F8});
    art.mark({.kind = Mark::Kind::Shards, .from = 12, .to = 24, .x = 90, .y = -60, .size = 110, .color = 0xE0F4FF});
    art.mark({.kind = Mark::Kind::Spark, .from = 14, .to = 22, .x = 90, .y = -60, .size = 60, .color = 0xFFFFFF});
    hitBox("atm1", 14, 17, {20, -130, 140, 130});
}

}  // namespace damageMirror
