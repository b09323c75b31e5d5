#pragma once
// The wall-impact request (`Timeline_595`): a catch (`y6atm`) and two blows (`k1atm`, then
// the pull-back `k2atm`); on frame 53 it asks its owner's character clip (the owner root's
// `mc`) for the wall crash `HitTheWall` with the movie's `wall1`, "k2" and a window of 80
// stage frames, which does nothing unless the opponent's current hurt is "k2". Frame 103
// ends its act.
#include "AttackClip.h"

namespace englishLabelFighter {

class WallRequestClip : public kit::AttackClip {
public:
    RT_CLASS("englishLabelFighter::WallRequestClip")
    WallRequestClip();

    static constexpr int REQUEST_FRAME = 53;

private:
    const kit::EngineRef ownerRoot_{attacker.ownerFighter.ref(), "self"};
    const kit::EngineRef ownerClip_{ownerRoot_, "mc"};
};

}  // namespace englishLabelFighter
