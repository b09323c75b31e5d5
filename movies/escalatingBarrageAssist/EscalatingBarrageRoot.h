#pragma once
// A tide caller whose barrage swells with each call: 15 waves ahead, then 15 pairs ahead
// and behind, then 20 pairs, then from the start again. She keeps the stage reached on her
// caller's root (`Vintlesld`), so it carries over rounds for that fighter.
#include "AssistRoot.h"
#include "NumberField.h"
#include "WaveClip.h"

namespace escalatingBarrage {

struct EscalatingBarrageRoot : kit::AssistRoot {
    RT_CLASS("escalatingBarrageAssist::EscalatingBarrageRoot")
    EscalatingBarrageRoot();

    // The stage flag on the owner's root, and its value as the last test read it.
    kit::NumberField stage{ctrl.ownerFighter.self, "Vintlesld"};
    double stageRead = 0;
};

}  // namespace escalatingBarrage
