#pragma once
// The jailer's shackles (`mu`, and `mut` for an owner marked `IS_SD`): iron rings and
// chain links that fall round the spot where he stands, drawn beneath every sprite.
#include "AttackClip.h"

namespace pinGrab {

struct ShackleClip : kit::AttackClip {
    RT_CLASS("pinGrabAssist::ShackleClip")
    ShackleClip();
};

}  // namespace pinGrab
