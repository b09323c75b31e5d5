#pragma once
// The clips Boyan's character clips launch, by instance name:
// - `fff`, `zh3333`: gusts without a hit id of their own (the switch, the dives, the
//   rising specials);
// - `zh1atm`: the amber bolt of "招1" (id "zh1");
// - `bsbsbs`: the strike of the first form's "必杀", placed at the opponent: it flies
//   ahead (20, -2) until its checker `pdatm` meets the opponent, then stops on "hit" (29)
//   with its box "bs"; untouched it leaves on frame 28;
// - `cb`: the third form's projectile, speeding up from 20 to 23 to 26 pixels a step (2, 9,
//   17) with its box "cbs1"; on touching, "hit" (33) damps it and bursts with "cbs" until it
//   leaves on 73; untouched it leaves on 32;
// - `WImc`: the first form's holding clip (HoldClip).
#include "Child.h"

namespace threeFormAtmFighter {

struct BoyanChildren {
    static const kit::Child fff;
    static const kit::Child zh3333;
    static const kit::Child zh1atm;
    static const kit::Child bsbsbs;
    static const kit::Child cb;
    static const kit::Child WImc;
};

}  // namespace threeFormAtmFighter
