#pragma once
// The lobbed shuriken two fighters throw three at a time with gravity (the intangible
// fighter's "WUslj", the phasing fighter's volley): each draws its own arc at frame 1
// (forward `A` an integer in 16..24, upward `B` in 26..34, kept also as
// `randomNum1`/`randomNum2`), flies on it ("loop" from 2 to 16), flies on through the
// opponent ("hit", 45 to 47, restarts while it touches) and ends at its landing ("end":
// slowed, a small shake, gone at 44). Its hits: "zh3atm" and "zh31atm".
// A movie derives it and adds its own art.
#include "AttackClip.h"
#include "NumberField.h"

namespace kit {

class LobbedShuriken : public AttackClip {
protected:
    LobbedShuriken();

private:
    void drawArc();

    NumberField forward_{*this, "A", 0};
    NumberField rising_{*this, "B", 0};
    NumberField randomNum1_{*this, "randomNum1", 0};
    NumberField randomNum2_{*this, "randomNum2", 0};
};

}  // namespace kit
