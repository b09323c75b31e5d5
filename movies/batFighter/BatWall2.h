#pragma once
// `wall2`: the wall impact with a lighter, level shake (5, 0) and the owner's hit "bs4"
// (a knock-down that breaks a guard) on its frames.
#include "WallClip.h"

namespace batFighter {

struct BatWall2 : kit::WallClip {
    RT_CLASS("batFighter::wall2")
    BatWall2() : WallClip({.impact = {.shakeX = 5, .shakeY = 0}, .hitBox = "bs4atm"}) {}
};

}  // namespace batFighter
