#pragma once
// An empty attack clip that never ends: no hit boxes and no body, and its frame 3 sends it
// back to "loop" before the engine's end of an attack sprite (its second-to-last frame) is
// reached, so its sprite stays in the fight until the fight screen is left. The passive
// escape rides its hooks on two of them.
#include "AttackClip.h"

namespace passiveEscape {

struct BlankAttacker : kit::AttackClip {
    RT_CLASS("passiveEscapeAssist::BlankAttacker")
    BlankAttacker();
};

}  // namespace passiveEscape
