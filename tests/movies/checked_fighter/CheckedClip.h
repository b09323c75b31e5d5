#pragma once
// The character clip of the fighter the roster checks are tried on, one move for each way
// a check could misjudge a fight:
//   "砍1"    a plain strike close by (`near`), which every placing lands;
//   "砍技1"  a strike whose box stands 160-200 px ahead (`far`), out of the fixed distances;
//   "跳砍"   the air attack, which opens the air attack's follow-up "跳砍2" on frame 47;
//   "招1"    dims the fight and stops there, so the fighter never gets back to neutral;
//   "招2"    a plain strike (`late`) after it;
//   "必杀"   a long move, whose strike (`last`) comes 613 frames in;
//   "砍2"    a strike that takes HP with no stagger (`graze`);
//   "上必杀" a super that turns into its stronger version "上必杀2" (`strong`) on a gauge
//            of a bar or more, its own strike (`weak`) coming only below;
//   "砍3"    strikes the opponent directly with `direct`, no box, and starts a wall-crash
//            watch whose crash clip carries `crash` (no wall is met mid-stage);
//   "砍4"    rushes 300 px through the opponent before its strike (`rush`);
//   "跳招"   the air skill, whose follow-up "跳招2" opens only low in the fall;
//   "招3"    spends for the movie's life what "招4"'s follow-up needs;
//   "砍5"    a heavy hit (`heavy`, a long hit-stop) on the frame that opens its follow-up;
//   "砍7"    opens "砍技4", whose first frame opens "砍技5" on the same input;
//   "招5", "招6", "招7"  follow-ups opened only on a miss, on a staggered opponent, on
//            one knocked into the air.
#include "WallCrash.h"
#include "kit_pieces/LabelledClip.h"

namespace checkedFighter {

class CheckedClip : public kitPieces::LabelledClip {
public:
    RT_CLASS("checkedFighter::CheckedClip")
    CheckedClip();

private:
    const kit::WallCrash wallCrash{*this, fighter, machine};
    bool spent = false;
};

}  // namespace checkedFighter
