#pragma once
// The wood prison ("WoodHit"), made on the opponent by the wood skill once the wood dragon
// has landed with it: the root's `isOnWood` is 1 while it holds, 2 from its second stage
// (frame 96 of its burn "hot", which the character clip's fire hits send it to), 0 after a
// release (75, 84, 153, 161), each followed by its removal (82, 91, 160, 168). Frame 2 arms
// the character clip's hit-stop cancel (`hurtglow` 1); frame 4 shakes the screen and takes
// hold when the grip "zhmzbsatm" has hurt the opponent. The hold `qcBan` runs on every stage
// frame until a release: it puts the opponent where the prison stood one stage frame before
// (the opponent keeps acting there), and takes hold as soon as the owner's side has a
// sub-sprite "WoodHit".
#include "AttackClip.h"
#include "NumberField.h"
#include "Watch.h"

namespace phasingFighter {

class WoodPrisonClip : public kit::AttackClip {
public:
    RT_CLASS("phasingFighter::WoodPrisonClip")
    WoodPrisonClip();

private:
    kit::Step ownerField(const char* field, int value) const;
    kit::Step letGo();
    void hold();

    kit::NumberField holding_{*this, "hold", 0};
    kit::NumberField lastX_{*this, "qcx", 0};
    kit::NumberField lastY_{*this, "qcy", 0};
    kit::Watch qcBan_{*this, [this] { hold(); }};
};

}  // namespace phasingFighter
