#pragma once
// The ground crack (`crack`), launched without gravity: frame 1 puts it behind the other
// sprites, lets it leave the stage and plays "uah" (the crack, frames 3 to 63) as soon as
// it stands on the floor, which for a crack launched on the floor is at once; one
// launched in the air reaches frame 2 and plays "end" (a puff of dust) instead. Frames 3
// and 63 put it behind the other sprites again.
#include "AttackClip.h"

namespace cinematicFighter {

class GroundCrack : public kit::AttackClip {
public:
    RT_CLASS("cinematicFighter::Crack")
    GroundCrack();
};

}  // namespace cinematicFighter
