#pragma once
// A cut-in of the cinematic supers: a full-screen veil with a shape over it, playing at the
// stage's rate until the clip that showed it takes it down. Each comes in a pair, one made
// for a 60 frames-per-second fight (twice the frames) and one for any other rate
// (ScreenCalls::cutIn picks by the fight's rate).
#include <cstdint>

#include "Mark.h"
#include "OverlayClip.h"

namespace frameRateFighter {

struct CutInLook {
    kit::Mark::Kind kind = kit::Mark::Kind::Slash;
    uint32_t veil = 0x100810;
    uint32_t color = 0xE03050;
};

class CutIn : public kit::OverlayClip {
public:
    RT_CLASS("frameRateFighter::CutIn")
    // `frames` at 30 frames per second; the 60 version has twice as many.
    CutIn(CutInLook look, int frames, bool at60);
};

}  // namespace frameRateFighter
