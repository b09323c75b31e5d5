#pragma once
// The mirror shard (`返镜`): a pane of glass that flashes out ahead and shatters, its
// hit boxes those of `atm1`. A drawn clip with no script of its own.
#include "DrawnClip.h"

namespace damageMirror {

struct MirrorShardClip : kit::DrawnClip {
    RT_CLASS("damageMirrorAssist::MirrorShardClip")
    MirrorShardClip();
};

}  // namespace damageMirror
