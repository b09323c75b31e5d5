#pragma once
// The cinematic fighter's cool-down clips (`Coolskill1`, `Coolskill2`, `Coolzhao1`,
// `Coolzhao2`, `Coolzhao3`, `CooldownBishaUP`, and the attack slot's, which no move adds):
// from frame 1 to frame `until` one slot of the owner stays closed on every stage frame;
// the clip does not open it again (the owner's next return to neutral or a move does) and
// leaves the fight at `until` + 4.
#include "CoolDownClip.h"

namespace cinematicFighter {

class CinematicCoolDown : public kit::CoolDownClip {
public:
    RT_CLASS("cinematicFighter::CinematicCoolDown")
    CinematicCoolDown(kit::Slot slot, int until);
};

}  // namespace cinematicFighter
