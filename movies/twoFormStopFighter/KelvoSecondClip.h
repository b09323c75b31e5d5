#pragma once
// Kelvo's second-form character clip (`mc` of root frame 3): standing (whose first frames
// end a super-move or transformation screen the fighter still holds, and whose frame 17
// shows the HUD again), the walk, the dash, the teleport past the opponent ("招1", 211 to
// 228), the movie's `BAKACNA_77` launched as "TEO" ("招3", 267 to 285), the switch back to
// root frame 2 (frame 785, the first form in neutral), the intro that the transformation
// enters by (its frame 1796 ends the transformation screen), the transformation move,
// which finds no further form, and the engine's labels.
#include "FightScreenCalls.h"
#include "KelvoClip.h"

namespace twoFormStopFighter {

class KelvoSecondClip : public KelvoClip {
public:
    RT_CLASS("twoFormStopFighter::KelvoSecondClip")
    KelvoSecondClip();

    static constexpr int lastMoveFrame = 2048;

private:
    // The fight screen four parents up: its third child (the HUD) shown on frame 17.
    const kit::FightScreenCalls view{*this, fighter};
};

}  // namespace twoFormStopFighter
