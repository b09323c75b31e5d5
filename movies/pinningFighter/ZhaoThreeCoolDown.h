#pragma once
// The cool-down clip of the third special: from its frame 1 to its frame 18 it empties the
// owner's 招3 slot on every stage frame (whatever a return to neutral or a slot setter
// opens meanwhile); on frame 18 it stops, gives 招3 back under its own label when the owner
// stands, and takes itself out of the fight. No move of the fighter launches it.
#include "CoolDownClip.h"

namespace pinningFighter {

class ZhaoThreeCoolDown : public kit::CoolDownClip {
public:
    RT_CLASS("pinningFighter::ZhaoThreeCoolDown")
    ZhaoThreeCoolDown();

    static constexpr int lockEnd = 18;
};

}  // namespace pinningFighter
