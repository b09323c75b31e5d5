#pragma once
// The summon cut-scene ("cbsvideo2") of the ultimate, the kit's summon cut-scene in the
// intangible fighter's art: the copy swept along a spiral into the pocket space.
#include "SummonCutScene.h"

namespace intangibleFighter {

struct SummonScene : kit::SummonCutScene {
    RT_CLASS("intangibleFighter::SummonScene")
    SummonScene();
};

}  // namespace intangibleFighter
