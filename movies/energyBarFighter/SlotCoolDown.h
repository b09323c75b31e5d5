#pragma once
// A cool-down clip of the fighter (no hit box): the slots of its options closed on every
// stage frame from its start frame to its end frame, then opened again when the fighter
// stands. The first- and second-stage 招2 cool-downs, the ultimate's and the grab's third
// stage `wj3cd` hand themselves to the fight on frame 1.
#include "CoolDownClip.h"

namespace energyBarFighter {

struct SlotCoolDown : kit::CoolDownClip {
    RT_CLASS("energyBarFighter::SlotCoolDown")
    explicit SlotCoolDown(kit::CoolDown options) : CoolDownClip(std::move(options)) {}
};

}  // namespace energyBarFighter
