#pragma once
// Lixi, the trio's third fighter (root frame 4): the camera pulled back onto her alone at
// zoom 1 at the start of most moves, a blink dash, attack clips ahead of, above and on the
// opponent, shots under armour, a volley of tail shots, a float, a finisher played when
// the opponent has no HP left, the lose pose, and two switches to the second and first
// fighters.
#include "TrioClip.h"

namespace trioFighter {

class ThirdClip : public TrioClip {
public:
    RT_CLASS("trioFighter::ThirdClip")
    ThirdClip();
};

}  // namespace trioFighter
