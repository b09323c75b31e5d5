#pragma once
// The clips the guard-crush fighter's clip places, launches or makes at run time: the five
// hit sparks its routines make by class (`quan`, `zhongji`, `zhongjian`, `jian`, `dg`: a
// picture each, never a hit), the effect clips the art places (`air_cbs_effect_35`,
// `effect_CZ_15`, `effect_dash_yuanjian_8`, `坑复制_22`), the tail strike of the third
// special (it lands `u3`), the ultimate's dark veil `黑图` and its seven bursts `air` to
// `air7` (the last lands `cbs3`), and the two overlays of the ultimate's close, `tracea`
// (115 stage frames) and `red` (60).
#include <memory>

#include "Child.h"
#include "KitClip.h"

namespace guardCrushFighter {

struct GuardCrushClips {
    static std::shared_ptr<kit::KitClip> quan();
    static std::shared_ptr<kit::KitClip> zhongji();
    static std::shared_ptr<kit::KitClip> zhongjian();
    static std::shared_ptr<kit::KitClip> jian();
    static std::shared_ptr<kit::KitClip> dg();

    static const kit::Child airSuperFlare;  // air_cbs_effect_35
    static const kit::Child cut;            // effect_CZ_15
    static const kit::Child dashRing;       // effect_dash_yuanjian_8
    static const kit::Child crater;         // 坑复制_22
    static const kit::Child tailStrike;     // 尾击, "u3"
    static const kit::Child veil;           // 黑图
    static const kit::Child bursts[7];      // air, air2 .. air7

    static rt::DisplayObjectPtr tracea();
    static rt::DisplayObjectPtr red();
};

}  // namespace guardCrushFighter
