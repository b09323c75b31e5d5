#pragma once
// The first form's holding clip, launched as `WImc` by its up-super: it flies ahead
// (18, -2) until its checker `pdatm` meets the opponent, and leaves on frame 33 when it
// touched nothing. On "hit" (34) it stops, strikes once with "sbs1" of the owner's current
// table and, from frame 35, holds the opponent on every stage frame: gravity off and its
// hurt label "被打" played from the start, through its own action machine (the field
// `$mc_ctrler` of the opponent's root; an opponent without one is not held). Its loop
// ("loop1", 40, to 65) counts a pass on frame 44 and runs six; then "end" (66) gives the
// opponent its gravity back and lets go, as frames 74 and 84 do again.
#include "AttackClip.h"
#include "MachineCalls.h"
#include "NumberField.h"
#include "Watch.h"

namespace threeFormAtmFighter {

class HoldClip : public kit::AttackClip {
public:
    RT_CLASS("threeFormAtmFighter::HoldClip")
    HoldClip();

private:
    // The passes the loop has run (the clip's field `loop`).
    kit::NumberField loop{*this, "loop", 0};
    // The opponent's action machine, as its root keeps it; quiet while there is none.
    const kit::MachineCalls held_{kit::EngineRef(attacker.ownerFighter.target, "$mc_ctrler"), true};
    kit::Watch hd_{*this, [this] { hold(); }};

    void hold();
};

}  // namespace threeFormAtmFighter
