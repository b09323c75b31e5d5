#pragma once
// The wood dragon ("POP") of the wood-prison skill, the kit's wood stake in this fighter's
// leaf and bark: landing with the caught opponent it asks for the prison (`woodhit`).
#include "WoodStake.h"

namespace phasingFighter {

class WoodDragonClip : public kit::WoodStake {
public:
    RT_CLASS("phasingFighter::WoodDragonClip")
    WoodDragonClip();
};

}  // namespace phasingFighter
