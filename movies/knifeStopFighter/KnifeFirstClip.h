#pragma once
// The knife fighter's first form (`mc` of root frame 2, 2431 frames): the walk and the dash
// that puts it past the opponent, the jump attack and air skill, the five-cut chain, the
// catch and the rising-cut skills with their follow-ups, the knife throws (waiting knives
// inside a time stop), the rush with its life steal, the special with its carry, the super
// "必杀" that starts the time stop and opens the stone roller "碾石车" (inside a stop it is
// the rush "必杀2"), the ultimate that branches on its first cut, and the switch "TIMEHALTED"
// (also on the side's hot key) into the second form. The engine's labels stand in the
// stretches no script names.
#include "KnifeClip.h"

namespace knifeStopFighter {

class KnifeFirstClip : public KnifeClip {
public:
    RT_CLASS("knifeStopFighter::KnifeFirstClip")
    KnifeFirstClip();

private:
    void groundMoves();
    void skills();
    void specials();
    void supers();
    void closingMoves();
    void stoneRoller();

    // The camera's vertical offset kept as the roller lifts it, and put back.
    kit::Step liftCamera();
    kit::Step lowerCamera();

    double keptOffsetY_ = 0;
};

}  // namespace knifeStopFighter
