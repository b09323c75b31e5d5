#pragma once
// The attack and effect clips the water sword fighter's moves send into the fight, each a
// child of the character clip under its instance name, placed where it starts. Three hit:
// the water wheel "tz", the waterfall "bs" and the rain "kzbs"; the splashes, foam, wake
// and flames only show. Every one crosses the stage's bounds from its frame 1; the effect
// clips clear their attacking flag on frame 5, 9 or 14, the flames never.
#include "Child.h"

namespace waterSwordFighter {

struct WaterClips {
    static const kit::Child wake;         // cjb1, the dash's wake
    static const kit::Child landing;      // 水花0, a landing's splash
    static const kit::Child wheel;        // 水车, the air skill's water wheel ("tz")
    static const kit::Child coolDown;     // ban, skill 1's cool-down
    static const kit::Child splash;       // 水花, the dash slash's first splash and the finisher's
    static const kit::Child splashes[4];  // 水花1 to 水花4, along the dash slash's path
    static const kit::Child dropSmall0;   // 小水花0, the dive's landing
    static const kit::Child dropSmall;    // 小水花
    static const kit::Child dropLarge;    // 大水花
    static const kit::Child dropLarge1;   // 大水花1
    static const kit::Child foam;         // 泡沫, the counter strike's foam
    static const kit::Child waterfall;    // 瀑布, the super's waterfall ("bs")
    static const kit::Child rain;         // 下雨, the air super's rain ("kzbs")
    static const kit::Child flame;        // 火焰, the fire finale's
    static const kit::Child flame2;       // 火焰2
};

}  // namespace waterSwordFighter
