#pragma once
// The wood stake two fighters throw in their wood skill (the intangible fighter's "WoodWJ",
// the phasing fighter's wood dragon): it flies down at a slant (25, 24) for three passes of
// its flight loop. Landing without a strike ends it ("end"); striking the opponent
// ("kj2atm" meets its body) starts the carry: on every stage frame the opponent is put where
// the stake stood one stage frame before, until the stake lands ("hitend") and asks the
// character clip for a wood hold (the owner root's `woodhit` true). Spent in the air it ends
// in "over" and withdraws the request (`woodhit` false). Each stake keeps its carry switch
// `qczq`, its last place `qcx`/`qcy` and its pass count `loop` for itself; the carry stops
// with the clip on every path.
//
// A movie derives it and adds its own art (the class name is the movie's); the frames:
// flight 2 to 5, "end" 6 to 26, "hit" 27 to 31, "hitend" 32 to 35, "over" 38 to 45.
#include "AttackClip.h"
#include "NumberField.h"
#include "Watch.h"

namespace kit {

class WoodStake : public AttackClip {
protected:
    WoodStake();

private:
    void carry();
    Step ownerField(const char* field, bool on) const;

    NumberField qczq_{*this, "qczq", 0};
    NumberField qcx_{*this, "qcx", 0};
    NumberField qcy_{*this, "qcy", 0};
    NumberField passes_{*this, "loop", 0};
    Watch qcBan_{*this, [this] { carry(); }};
};

}  // namespace kit
