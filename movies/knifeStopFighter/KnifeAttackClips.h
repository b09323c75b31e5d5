#pragma once
// The knife fighter's attack clips laid out from their options: the barrage `renda_long`
// (class `Timehalted_rendaLONG_58`, drifting forward at 1 px a frame while `cbsatm` strikes
// with "cbs"), the ice clip `XV` (class `XVI_44`, crossing the stage's bounds from frame 1,
// its box `cbs4`), the second form's barrage `renda` (its boxes strike with "zh1") and the
// hit flash `TX_behit_all`; none has a script beyond its options.
#include "EffectClip.h"

namespace knifeStopFighter {

struct LongBarrageClip : kit::EffectClip {
    RT_CLASS("knifeStopFighter::Timehalted_rendaLONG_58")
    LongBarrageClip();
};

struct IceClip : kit::EffectClip {
    RT_CLASS("knifeStopFighter::XVI_44")
    IceClip();
};

struct BarrageClip : kit::EffectClip {
    RT_CLASS("knifeStopFighter::renda")
    BarrageClip();
};

struct HitFlashClip : kit::EffectClip {
    RT_CLASS("knifeStopFighter::TX_behit_all")
    HitFlashClip();
};

}  // namespace knifeStopFighter
