#pragma once
// The mark of a fling (`xin`): a bone-white sigil that clings to the opponent while the
// fighter hurls it about. No threat to guard against, and no hit of its own: the fling
// does its harm directly.
#include "AttackClip.h"

namespace dodgeFighter {

struct QuietAttackClip : kit::AttackClip {
    RT_CLASS("dodgeFighter::quietAttackClip")
    QuietAttackClip();
};

}  // namespace dodgeFighter
