#pragma once
// The up-super's forest hold (`lhys1`, no gravity): from frame 1 it holds the owner's
// current target at its child "mc" on every logic tick, wherever the target stood, free to
// pass the stage's edges and behind every sprite, with a shake until 26; on 11 it sets its
// child "top" free as an attack clip of its own, facing as this clip and put 20 px to its
// right and 20 px up; on 19 it grabs the target again if it is in reach; it flashes on 54
// and leaves on 78, letting the target go. Its boxes strike as "bz", "sbs1" to "sbs3".
#include "AttackClip.h"
#include "ChildHandover.h"
#include "ClipCarry.h"

namespace cloneSummonFighter {

class ForestHoldClip : public kit::AttackClip {
public:
    RT_CLASS("cloneSummonFighter::ForestHoldClip")
    ForestHoldClip();

private:
    kit::ClipCarry hold_{*this};
    ChildHandover handover_{*this, attacker};
};

}  // namespace cloneSummonFighter
