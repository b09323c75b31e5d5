#pragma once
// The wall-crash clip (`wall`): the template's impact on the wall, whose box `zh120atm`
// delivers the owner's attack `zh120` to whoever it touches while it plays.
#include "WallClip.h"

namespace shieldFighter {

struct ShieldWall : kit::WallClip {
    RT_CLASS("shieldFighter::wall")
    ShieldWall() : WallClip({.hitBox = "zh120atm"}) {}
};

}  // namespace shieldFighter
