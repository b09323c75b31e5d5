#pragma once
// The wood hold ("WoodHit"), made on the opponent: its grip "zhmzbsatm" on frames 3 to 5;
// when the grip lands on a hurt opponent the clip holds it at its point "xxx" (a carry of
// its own, every logic tick while "xxx" stands) and forces its hurt pose "被打" on every
// stage frame the fight logic runs, until the release. The owner root's `isOnWood` is 1 while it holds, 2 while
// it burns ("hot": a stone grip "zhmzbs0atm" of no damage as it takes hold, then eight
// losses of 5 HP), 0 after a release. Other moves end it early:
// "end1" from the hold, "hotend" and "hotend1" from the burn. Its capture flag is `qczq`.
#include "ClipCarry.h"
#include "NumberField.h"
#include "OwnedClip.h"
#include "Watch.h"

namespace intangibleFighter {

class WoodHoldClip : public OwnedClip {
public:
    RT_CLASS("intangibleFighter::WoodHoldClip")
    WoodHoldClip();

private:
    // The grip of frames 3 to 5: the capture flag, the hold of a hurt opponent, its pose.
    kit::Step grip(bool pose);
    kit::Step letGo();
    kit::Step onWood(int state) const;
    // The opponent loses 5 HP, its defence applied.
    kit::Step burn() const;
    void forcePose() const;

    kit::NumberField qczq_{*this, "qczq", 0};
    kit::ClipCarry hold_{*this};
    kit::Watch pose_{*this, [this] { forcePose(); }};
};

}  // namespace intangibleFighter
