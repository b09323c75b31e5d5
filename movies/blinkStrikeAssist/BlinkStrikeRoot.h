#pragma once
// A masked blade dancer who gathers behind the super screen, blinks to the opponent's side and cuts it down.
#include "AssistRoot.h"

namespace blinkStrike {

struct BlinkStrikeRoot : kit::AssistRoot {
    RT_CLASS("blinkStrikeAssist::BlinkStrikeRoot")
    BlinkStrikeRoot();
};

}  // namespace blinkStrike
