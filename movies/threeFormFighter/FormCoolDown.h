#pragma once
// The three-form fighter's cool-down clips: `duncd` (skill 1 for 87 ticks), `sw` (the third
// special, guard and jump for 291 ticks), `mu` and `hyz` (the second special for 66 and 156
// ticks). Each closes its slots from frame 1 on every stage frame until its end frame and
// leaves them to the owner's next return to neutral; `mu` and `hyz` also carry hit boxes
// and shake the screen.
#include "CoolDownClip.h"
#include "Effect.h"

namespace threeFormFighter {

class FormCoolDown : public kit::CoolDownClip {
public:
    RT_CLASS("threeFormFighter::FormCoolDown")
    FormCoolDown(kit::CoolDown closing, const kit::Effect& strike = {});
};

}  // namespace threeFormFighter
