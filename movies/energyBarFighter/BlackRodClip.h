#pragma once
// The black-rod clip `hb` of the pin: launched by "定身", it keeps the opponent pinned
// while the root's `stoned` stands. Frame 1 starts the owner-label watch (on every stage
// frame, while the fighter shows "超必杀2", "上必杀", "砍5" or "聚岩天核", the clip plays
// "黑棒结束") and takes its own sprite out of the opponent's targets; "黑棒结束" (114)
// stops the watch, 115 clears `stoned`, 143 plays "end", 238 leaves the fight. Its box
// "sh3atm" taps the opponent while the rods stand.
#include "AttackClip.h"
#include "Watch.h"

namespace energyBarFighter {

class BlackRodClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::BlackRodClip")
    BlackRodClip();

private:
    kit::Watch ownerLabels;
};

}  // namespace energyBarFighter
