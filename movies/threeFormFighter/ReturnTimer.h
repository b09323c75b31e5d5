#pragma once
// The return timer `bian`: an attack clip without a hit box that, at its frame 130,
// switches its owner to the first form (root frame 2), whatever form is shown; in the
// first form that changes nothing. A script ends it early by removing it by name.
#include "AttackClip.h"

namespace threeFormFighter {

class ReturnTimer : public kit::AttackClip {
public:
    RT_CLASS("threeFormFighter::ReturnTimer")
    ReturnTimer();
};

}  // namespace threeFormFighter
