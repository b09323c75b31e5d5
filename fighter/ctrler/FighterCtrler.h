#pragma once
// The fighter controller movie scripts talk to (`$fighter_ctrler`). It owns the fighter's
// hit model, which the clip wrapper asks which child clips are hit boxes. The rest of the
// controller (set-up through the movie's hooks, the script operations, the per-tick
// update) is not part of this class yet.
#include <memory>

#include "fighter/models/FighterHitModel.h"
#include "rt/Object.h"

namespace qarn {

class FighterCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::FighterCtrler")

    // The fighter's attack definitions; movies read it directly.
    FighterHitModelPtr hitModel;
};

using FighterCtrlerPtr = std::shared_ptr<FighterCtrler>;

}  // namespace qarn
