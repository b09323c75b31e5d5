#pragma once
// The knife fighter's second form (`mc` of root frame 3, 1387 frames): the walk and the dash
// that puts it 50 px past the opponent, the jump attack and the air skill that leaves the
// opponent unhittable, the four-cut chain with its skill follow-ups, the barrage special,
// the catch that branches on range and on its hit, "招3" that starts the time stop (inside a
// stop the rush "招32"), three supers with follow-ups, and the switch "TIMEHALTED_END" (also
// on the side's hot key) back to the first form. The engine's labels stand in the stretches
// no script names.
#include "KnifeClip.h"

namespace knifeStopFighter {

class KnifeSecondClip : public KnifeClip {
public:
    RT_CLASS("knifeStopFighter::KnifeSecondClip")
    KnifeSecondClip();

private:
    void groundMoves();
    void specials();
    void supers();
    void closingMoves();

    // The opponent's `isAllowBeHit` written.
    kit::Step targetHittable(bool on) const;
};

}  // namespace knifeStopFighter
