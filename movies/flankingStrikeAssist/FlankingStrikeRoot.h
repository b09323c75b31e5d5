#pragma once
// A twin-dagger skirmisher who appears beside the opponent again and again, leaving after-images where it stood.
#include "AssistRoot.h"

namespace flankingStrike {

struct FlankingStrikeRoot : kit::AssistRoot {
    RT_CLASS("flankingStrikeAssist::FlankingStrikeRoot")
    FlankingStrikeRoot();
};

}  // namespace flankingStrike
