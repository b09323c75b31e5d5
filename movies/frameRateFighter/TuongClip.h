#pragma once
// The wall of this movie's wall crash (`tuong`): on frame 1 it shakes the screen through
// its owner's effects and jumps onto the opponent; on frame 3 it hands the owner's attack
// `daplai` straight to the opponent (a hit without a rectangle: no spark, nothing reported
// to the owner, nothing at all without an opponent); frame 6 ends the shake.
#include "AttackClip.h"

namespace frameRateFighter {

class TuongClip : public kit::AttackClip {
public:
    RT_CLASS("frameRateFighter::TuongClip")
    TuongClip();
};

}  // namespace frameRateFighter
