#pragma once
// Roqi, the trio's second fighter (root frame 3): a dash in slow motion, backward-drifting
// strikes, a shot under super armour, two power-ups that buff and heal him, a super that
// keeps the opponent hittable and ends in a wall crash holding the opponent in its flight
// pose, the lose pose, and two switches to the first and third fighters.
#include "TrioClip.h"

namespace trioFighter {

class SecondClip : public TrioClip {
public:
    RT_CLASS("trioFighter::SecondClip")
    SecondClip();
};

}  // namespace trioFighter
