#pragma once
// A burst of bones and pale fire that the fighter's moves call up near it or at the
// opponent (`rvp`, `rvps`, `rvps1` to `rvps4`): a blast of its colour and a fan of bone
// shards, with the hit box of one attack id on its middle frames.
#include <cstdint>
#include <string>

#include "AttackClip.h"

namespace dodgeFighter {

struct BoneBurstClip : kit::AttackClip {
    RT_CLASS("dodgeFighter::BoneBurstClip")
    BoneBurstClip(const std::string& hitId, uint32_t color, double size = 60);
};

}  // namespace dodgeFighter
