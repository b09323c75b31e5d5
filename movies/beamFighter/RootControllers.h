#pragma once
// The fighter's controllers as the beam fighter's small clips reach them: the fields
// `$mc_ctrler`, `$effect_ctrler` and `$fighter_ctrler` of the fighter's root, the one display
// object that holds them. A clip standing on the root reads them there, the way the
// character clip does. A clip the fight runs as an attack sprite (`launched`) stands in the
// fight's player layer, so it reads them on the root of the fighter that launched it.
// Anywhere else (inside the character clip) a step does nothing and the clip plays on.
#include "EffectCalls.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "rt/DisplayObject.h"

namespace beamFighter {

class RootControllers {
public:
    RootControllers(rt::DisplayObject& clip, bool launched);

    const kit::MachineCalls machine;
    const kit::EffectCalls effect;
    const kit::FighterCalls fighter;
};

}  // namespace beamFighter
