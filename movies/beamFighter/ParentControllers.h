#pragma once
// The fighter's controllers as the beam fighter's small clips reach them: as the fields
// `$mc_ctrler`, `$effect_ctrler` and `$fighter_ctrler` of their display parent, the way the
// character clip reads them on the root. Only the fighter's root holds them, so a step
// taken while the clip stands anywhere else (inside the character clip, in the fight's
// player layer once launched) does nothing and the clip plays on.
#include "EffectCalls.h"
#include "FighterCalls.h"
#include "MachineCalls.h"
#include "rt/DisplayObject.h"

namespace beamFighter {

class ParentControllers {
public:
    explicit ParentControllers(rt::DisplayObject& clip);

    const kit::MachineCalls machine;
    const kit::EffectCalls effect;
    const kit::FighterCalls fighter;
};

}  // namespace beamFighter
