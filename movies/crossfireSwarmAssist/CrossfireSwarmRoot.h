#pragma once
// A hooded conjurer whose orb sends swarms of sparks across the field from both sides.
#include "AssistRoot.h"

namespace crossfireSwarm {

struct CrossfireSwarmRoot : kit::AssistRoot {
    RT_CLASS("crossfireSwarmAssist::CrossfireSwarmRoot")
    CrossfireSwarmRoot();
};

}  // namespace crossfireSwarm
