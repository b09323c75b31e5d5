#pragma once
// Kaxo, the trio's first fighter (root frame 2): a blink dash, a charge that feeds the
// super gauge, specials that dim the fight while they wind up, a ball, a carry of the
// opponent, a wall crash, a long hold of the opponent under full-screen overlays with
// camera work, the long-range attack clip `hoho`, and two switches to the second and
// third fighters. The overlays it shows are kept in the fields `Stopcall_title`, `haz`,
// `hazz`, `ting`, `gg` and `Stopcall_title11`.
#include "TrioClip.h"
#include "Watch.h"

namespace trioFighter {

class FirstClip : public TrioClip {
public:
    RT_CLASS("trioFighter::FirstClip")
    FirstClip();

private:
    const kit::MachineCalls targetMachine{kit::EngineRef(fighter.target, "$mc_ctrler")};
    const kit::EffectCalls targetEffect{kit::EngineRef(fighter.target, "$effect_ctrler")};
    // Holds the opponent in its hurt pose, and hides the stage, on every stage frame.
    kit::Watch stoprightthere;
    kit::Watch den;
};

}  // namespace trioFighter
