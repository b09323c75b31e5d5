#pragma once
// The burn ("flamemc") of the pocket-space supers, kept on the opponent: from its frame 1
// to its frame 120 (4 s of animation ticks) the owner root's `flameHit` stands, and the
// character clip burns the opponent while it does; frame 121 clears it.
#include "OwnedClip.h"

namespace intangibleFighter {

struct BurnClip : OwnedClip {
    RT_CLASS("intangibleFighter::BurnClip")
    BurnClip();
};

}  // namespace intangibleFighter
