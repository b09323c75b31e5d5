#pragma once
// Bones erupting from the ground under the opponent (`gtd`): the earth cracks, a ring of
// bone spikes shoots up and deals the bone hit `gt` (its child `gtatm`) while it stands,
// and the screen trembles as they break.
#include "AttackClip.h"

namespace dodgeFighter {

struct QuakeBoneClip : kit::AttackClip {
    RT_CLASS("dodgeFighter::quakeBoneClip")
    QuakeBoneClip();
};

}  // namespace dodgeFighter
