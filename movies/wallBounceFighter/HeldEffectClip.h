#pragma once
// `FXH`, an effect of the movie that no move launches: handed to the fight, the engine
// stops stepping it on frame 17, where it holds (it stays until the fight is left); frame
// 26, reached only when something plays it on, ends its attacking flag.
#include "EffectClip.h"

namespace wallBounceFighter {

class HeldEffectClip : public kit::EffectClip {
public:
    RT_CLASS("wallBounceFighter::FXH")
    HeldEffectClip();
};

}  // namespace wallBounceFighter
