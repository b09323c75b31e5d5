#pragma once
// The third form's shuriken `swslj`: a child of the third-form clip that hands itself to
// the fight on frame 1 and flies at 25 pixels a frame, its checker `gjm` armed to play
// "碰到" on meeting the opponent; its hit box `sw` catches with the attack "sw". Without
// contact it leaves at frame 24. "碰到" (25) stops it and hides the opponent's root;
// frame 42 sends the owner to "吸入" and frame 43 takes the shuriken out.
#include "AttackClip.h"

namespace threeFormFighter {

class ShurikenClip : public kit::AttackClip {
public:
    RT_CLASS("threeFormFighter::ShurikenClip")
    ShurikenClip();
};

}  // namespace threeFormFighter
