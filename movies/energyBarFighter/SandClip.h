#pragma once
// The dust clips `disan`, `sand4` and `sand5` (and the unnamed one with `sand5`'s script):
// their only script hands them to the fight on frame 1; they show a cloud of stone dust.
#include "AttackClip.h"

namespace energyBarFighter {

class SandClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::SandClip")
    explicit SandClip(double size);
};

}  // namespace energyBarFighter
