#pragma once
// The shield's picture (`ShieldMc`, the child "shieldMc" of the summoner's root, above the
// character clip): a ring of jade stones that plays by itself at the stage rate from frame
// 1 and stands on frame 12; sent to "fadOut" (13) it crumbles and leaves its parent on
// frame 23. Its child `yuzhang` (the glow of the stones) no script uses.
#include "DrawnClip.h"

namespace shieldPuppetFighter {

class ShieldPicture : public kit::DrawnClip {
public:
    RT_CLASS("shieldPuppetFighter::ShieldMc")
    ShieldPicture();
};

}  // namespace shieldPuppetFighter
