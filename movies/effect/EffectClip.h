#pragma once
// An effect symbol's timeline: its art painted into the clip's graphics as each frame is
// entered, its labels on their frames, and one empty frame at the end.
#include "EffectArt.h"
#include "rt/MovieClip.h"

namespace fx {

class EffectClip : public rt::MovieClip {
public:
    explicit EffectClip(const EffectArt& art);
};

}  // namespace fx
