#pragma once
// A shadow clone of the clone barrage (`clone1` to `clone22` of both supers), placed at
// the opponent: a dark violet double of the fighter that flashes in, cuts once through
// its box of "bs1" on frames 3 to 6 and fades by frame 12. Odd clones come from the
// front, even ones from behind, so the barrage strikes from both sides.
#include "AttackClip.h"

namespace cinematicFighter {

class CloneStrike : public kit::AttackClip {
public:
    RT_CLASS("cinematicFighter::CloneStrike")
    CloneStrike();

    static constexpr int frames = 14;
};

}  // namespace cinematicFighter
