#pragma once
// A ghostly monk who walks slowly forward inside a burning aura that stings whatever it touches.
#include "AssistRoot.h"

namespace creepingAura {

struct CreepingAuraRoot : kit::AssistRoot {
    RT_CLASS("creepingAuraAssist::CreepingAuraRoot")
    CreepingAuraRoot();
};

}  // namespace creepingAura
