#pragma once
// A kunai thrown straight: it may leave the stage, trails orange, slides 40 px per 30 Hz
// frame with damping 2 (coming to rest about 210 px on) and ends its trail on frame 13. A
// teleport onto it plays "end", from where it runs out and leaves the fight. Its variants:
// the fourth attack's `j4kunaimc` (hit "j4", shakes the screen), the counter's
// `sukunaimc` (hit "su", thrown backward) and the dash's `dashkunaimc` (no hit, no shake).
#include <string>

#include "AttackClip.h"

namespace teleportFighter {

struct Straight {
    std::string hitId{};  // none: no hit box
    double direction = 1;  // 1 forward, -1 backward
    bool shakes = true;
};

class StraightKunaiClip : public kit::AttackClip {
public:
    RT_CLASS("teleportFighter::StraightKunaiClip")
    explicit StraightKunaiClip(Straight kind = {.hitId = "j4"});
};

}  // namespace teleportFighter
