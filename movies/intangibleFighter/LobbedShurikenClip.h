#pragma once
// The lobbed shuriken ("WUslj") of the neutral special, three launched on three frames with
// gravity: each draws its own arc at frame 1 (forward `A` in 16..24, upward `B` in 26..34,
// kept also as `randomNum1`/`randomNum2`), spins along it, flies on through the opponent
// ("hit" restarts while it touches) and ends at its landing ("end").
#include "AttackClip.h"
#include "NumberField.h"

namespace intangibleFighter {

class LobbedShurikenClip : public kit::AttackClip {
public:
    RT_CLASS("intangibleFighter::LobbedShurikenClip")
    LobbedShurikenClip();

private:
    void drawArc();

    kit::NumberField forward_{*this, "A", 0};
    kit::NumberField rising_{*this, "B", 0};
    kit::NumberField randomNum1_{*this, "randomNum1", 0};
    kit::NumberField randomNum2_{*this, "randomNum2", 0};
};

}  // namespace intangibleFighter
