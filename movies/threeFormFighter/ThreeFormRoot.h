#pragma once
// The three-form fighter's root: the three hooks, a stop on frame 1 and three form frames,
// one form each: frame 2 the first form (FirstFormClip), frame 3 the second
// (SecondFormClip), frame 4 the third (ThirdFormClip). Each form frame registers its own
// attack table, the same four super-move faces and `snd_hurt1` for all three voices, sets
// its statistics and hands its clip to the engine. A form switch (`doWanKai`) keeps HP,
// energy, both gauges, the attack clips in the fight and the root's pocket-space flag
// `xr`; the hit model keeps every form's attacks once registered, the last registration
// of an id winning.
#include "FighterRoot.h"

namespace threeFormFighter {

struct ThreeFormRoot : kit::FighterRoot {
    RT_CLASS("threeFormFighter::ThreeFormRoot")
    ThreeFormRoot();
};

}  // namespace threeFormFighter
