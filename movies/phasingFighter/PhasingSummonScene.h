#pragma once
// The summon cut-scene ("cbsvideo2") of the grab finisher, the kit's summon cut-scene in the
// phasing fighter's art: a great reed beast rises out of a violet rift and swallows the
// copy of the opponent, which falls into it along a narrowing arc.
#include "SummonCutScene.h"

namespace phasingFighter {

struct PhasingSummonScene : kit::SummonCutScene {
    RT_CLASS("phasingFighter::PhasingSummonScene")
    PhasingSummonScene();
};

}  // namespace phasingFighter
