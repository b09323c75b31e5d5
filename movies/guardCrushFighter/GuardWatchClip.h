#pragma once
// The defence watch (`防御检测`): made by the clip's guard watch while the opponent guards,
// handed to the fight without gravity under a name of its own. Its frame 1 raises the
// owner root's `fyjcCZ` (a watch exists) and `fyyunx` (a crush may happen); frames 2 to 7
// lower both and take the watch out of the fight as soon as the opponent shows neither
// "防御" nor "被打"; frame 8 lowers both. It never hits and shows nothing.
#include "AttackClip.h"
#include "FlagField.h"

namespace guardCrushFighter {

class GuardWatchClip : public kit::AttackClip {
public:
    RT_CLASS("guardCrushFighter::防御检测")
    GuardWatchClip();

private:
    kit::FlagField watching{attacker.ownerFighter.self, "fyjcCZ"};
    kit::FlagField crushable{attacker.ownerFighter.self, "fyyunx"};
};

}  // namespace guardCrushFighter
