#pragma once
// The first fighter's long-range attack clip, added as `hoho`: a violet crescent holding
// the hit box `purple` that travels forward at 7.7 px a frame until frame 767, then stands
// until the engine takes it at its second-to-last frame.
#include "AttackClip.h"

namespace trioFighter {

class HohoClip : public kit::AttackClip {
public:
    RT_CLASS("trioFighter::HohoClip")
    HohoClip();
};

}  // namespace trioFighter
