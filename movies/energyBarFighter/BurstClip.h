#pragma once
// The effects the moves launch by name: "特效" and "特效2" of the effect burst (the first
// with the box of "sbs4") and "走特效" of the intro, a shaded burst of violet and stone.
#include <cstdint>
#include <string>

#include "AttackClip.h"
#include "Mark.h"

namespace energyBarFighter {

class BurstClip : public kit::AttackClip {
public:
    RT_CLASS("energyBarFighter::BurstClip")
    BurstClip(kit::Mark::Kind kind, double size, std::string hitBox = "");
};

}  // namespace energyBarFighter
