#pragma once
// One of the companion's claws (`sb` in "青萤-砍3", `sb2` in "青萤-抓取"): frame 1 puts
// it at the bottom of the player layer; it loops (the sustained claw back to "持续" at
// frame 14, the circling one back to "循环" at frame 16) until the companion plays
// "消失" on it (frame 15 or 17), and leaves one frame later. The companion places it.
#include "AttackClip.h"

namespace batFighter {

struct BatClawClip : kit::AttackClip {
    RT_CLASS("batFighter::batClawSustain")
    BatClawClip() : BatClawClip(false) {}
    // `cycle`: the circling claw (loops at 16, vanishes at 17, leaves at 18).
    explicit BatClawClip(bool cycle);
};

}  // namespace batFighter
