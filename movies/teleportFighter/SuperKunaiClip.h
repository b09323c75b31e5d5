#pragma once
// The super's kunai `imc_item` (made by name as "ikunaimc" while the run lasts, hit
// "kunaibs"): thrown straight like the fourth attack's, with its landing "touchFloor" set
// and damping 0.7; it starts to fall on frame 13 and stands on frame 17 until a label
// comes: "touchFloor" on landing (frame 18 ends the trail and its motion, frame 53 removes
// it) or "end" from a teleport (frame 55 ends the trail, frame 56 removes it).
#include "AttackClip.h"

namespace teleportFighter {

class SuperKunaiClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::SuperKunaiClip")
    SuperKunaiClip();
};

}  // namespace teleportFighter
