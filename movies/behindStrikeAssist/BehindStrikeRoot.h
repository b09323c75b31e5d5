#pragma once
// A cloaked swordswoman who steps behind the opponent and strikes it three times.
#include "AssistRoot.h"

namespace behindStrike {

struct BehindStrikeRoot : kit::AssistRoot {
    RT_CLASS("behindStrikeAssist::BehindStrikeRoot")
    BehindStrikeRoot();
};

}  // namespace behindStrike
