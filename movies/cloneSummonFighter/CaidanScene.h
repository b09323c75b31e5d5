#pragma once
// The finisher cut-scene `Caidan`, shown against an opponent flagged `IS_kessar_risen`:
// the fight held from frame 2 to 89, resumed on 90, the rate restored on 97; golden
// dragons circling over a dark screen.
#include "FinisherScene.h"

namespace cloneSummonFighter {

class CaidanScene : public FinisherScene {
public:
    RT_CLASS("cloneSummonFighter::Caidan")
    CaidanScene();
};

}  // namespace cloneSummonFighter
