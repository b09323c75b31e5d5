#pragma once
// The wood stake ("WoodWJ") of the wood skill: it flies down at a slant for three passes of
// its flight loop. Landing without a strike ends it ("end"); striking the opponent
// ("kj2atm" meets its body) starts the carry: on every stage frame the opponent is put
// where the stake stood one stage frame before, until the stake lands ("hitend") and asks
// the character clip for a wood hold (the owner root's `woodhit`). Spent in the air it ends
// in "over" and withdraws the request. Each stake keeps its carry switch `qczq`, its last
// place `qcx`/`qcy` and its pass count `loop` for itself.
#include "OwnedClip.h"
#include "NumberField.h"
#include "Watch.h"

namespace intangibleFighter {

class StakeClip : public OwnedClip {
public:
    RT_CLASS("intangibleFighter::StakeClip")
    StakeClip();

private:
    void carry();

    kit::NumberField qczq_{*this, "qczq", 0};
    kit::NumberField qcx_{*this, "qcx", 0};
    kit::NumberField qcy_{*this, "qcy", 0};
    kit::NumberField passes_{*this, "loop", 0};
    kit::Watch qcBan_{*this, [this] { carry(); }};
};

}  // namespace intangibleFighter
