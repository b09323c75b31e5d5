#pragma once
// The slot of the portrait panel that receives one side's portrait.
#include "rt/MovieClip.h"

namespace fx {

struct FaceSlot : rt::MovieClip {
    RT_CLASS("fx::FaceSlot")
};

}  // namespace fx
