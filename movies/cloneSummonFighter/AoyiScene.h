#pragma once
// The finisher cut-scene `Aoyi`: the fight held from frame 2 to 52, resumed on 53, the
// rate restored on 60; a jade forest closing over a dark screen.
#include "FinisherScene.h"

namespace cloneSummonFighter {

class AoyiScene : public FinisherScene {
public:
    RT_CLASS("cloneSummonFighter::Aoyi")
    AoyiScene();
};

}  // namespace cloneSummonFighter
