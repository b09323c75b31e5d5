#pragma once
// The summoned tiger's fighter root (`tiger_main_mc`): the three fighter hooks, frame 1
// the rest frame, and on frame 2 the tiger's set-up: its two attacks, 1,000,000 HP, speed
// 8, no jump, weight 6, the hand guard spark and its hurt growl, its clip handed over.
#include "FighterRoot.h"

namespace tigerSummon {

class TigerRoot : public kit::FighterRoot {
public:
    RT_CLASS("tigerSummonAssist::tiger_main_mc")
    TigerRoot();
};

}  // namespace tigerSummon
