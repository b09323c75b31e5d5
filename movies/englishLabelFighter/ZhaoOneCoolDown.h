#pragma once
// The special-1 cool-down (`cd`, launched at the end of "招1"): special 1 stays closed on
// every stage frame from the clip's frame 1 to its frame 267 (266 animation ticks, about
// nine seconds); the next return to neutral after that opens it again.
#include "CoolDownClip.h"

namespace englishLabelFighter {

struct ZhaoOneCoolDown : kit::CoolDownClip {
    RT_CLASS("englishLabelFighter::JCD_569")
    ZhaoOneCoolDown() : CoolDownClip({.slots = {kit::Slot::zhao1}, .until = 267}) {}
};

}  // namespace englishLabelFighter
