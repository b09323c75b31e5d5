#pragma once
// A hooded flame spirit that appears above the opponent, burns it and drifts away on the heat.
#include "AssistRoot.h"

namespace phantomFlame {

struct PhantomFlameRoot : kit::AssistRoot {
    RT_CLASS("phantomFlameAssist::PhantomFlameRoot")
    PhantomFlameRoot();
};

}  // namespace phantomFlame
