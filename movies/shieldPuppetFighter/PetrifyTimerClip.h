#pragma once
// The petrify timer (`石化计时器` of the character clip), launched once the super hit "bs"
// has petrified the opponent: it keeps the owner's super slot `bisha` closed on every stage
// frame from frame 1 (the listener `bansbs`), ends the petrification on frame 180 (the
// owner root's `stoned` lowered, about 6 s) and on frame 300 (about 10 s) stops the
// closing, opens "必杀" again when the owner stands and leaves the fight. Its box `jcatm`
// ("jc": a 400 ms stagger without damage, spark or freeze) marks the opponent as the clip
// comes out.
#include "CoolDownClip.h"
#include "FlagField.h"

namespace shieldPuppetFighter {

class PetrifyTimerClip : public kit::CoolDownClip {
public:
    RT_CLASS("shieldPuppetFighter::PetrifyTimerClip")
    PetrifyTimerClip();

private:
    kit::FlagField stoned_{attacker.ownerFighter.self, "stoned"};
};

}  // namespace shieldPuppetFighter
