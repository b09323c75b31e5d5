#pragma once
// The travelling strike clips: from frame 2 they fly along their facing at `speed`, brake
// on `brakeOn` (a damping of 2) and end their act on `endActOn`; the shaking ones shake the
// screen a little on every frame from 2 to `brakeOn - 2` and hard on `brakeOn`. Their boxes
// deliver two of the owner's attacks over their flight. A clip with no speed stands where
// it was added (the long spear wave).
//
//   kit::child<RushClip>("desh", Rush{.speed = 15, .brakeOn = 7, .endActOn = 20, .boxes = {"kj23atm", "kj24atm"}})
#include <string>
#include <utility>

#include "AttackClip.h"

namespace shieldFighter {

struct Rush {
    double speed = 0;
    int brakeOn = 0;
    int endActOn = 20;
    bool shakes = false;
    std::pair<std::string, std::string> boxes{};
    int frames = 0;
};

class RushClip : public kit::AttackClip {
public:
    RT_CLASS("shieldFighter::RushClip")
    RushClip() : RushClip(Rush{}) {}
    explicit RushClip(Rush options);
};

}  // namespace shieldFighter
