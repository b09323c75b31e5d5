#pragma once
// The pocket-space backdrop ("VeilSpace") of the pocket-space supers: a violet void behind
// every sprite that swirls until a move sends it to "end", where it fades and removes
// itself.
#include "AttackClip.h"

namespace intangibleFighter {

struct SpaceClip : kit::AttackClip {
    RT_CLASS("intangibleFighter::SpaceClip")
    SpaceClip();
};

}  // namespace intangibleFighter
