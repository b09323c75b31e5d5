#pragma once
// The cut-ins `ULT1`, `ULT2` and `ULT3`: a full-screen veil with the warden raised behind
// his shield, a ring of bronze (the first), crimson (the second) or earth (the third)
// light, playing at the stage rate; each repeats "loop" to frame 96 until its creator
// plays its end label ("end3", "end4", "end5"), then plays on and takes itself off at
// frame 107.
#include <string>

#include "OverlayClip.h"

namespace shieldFighter {

class CutIn : public kit::OverlayClip {
public:
    RT_CLASS("shieldFighter::CutIn")
    CutIn() : CutIn(1) {}
    // The cut-in `ULT<which>`, 1 to 3.
    explicit CutIn(int which);
    // Its end label.
    static std::string endLabel(int which) { return "end" + std::to_string(which + 2); }
};

// The three symbols, one a cut-in.
struct Ult1 : CutIn {
    RT_CLASS("shieldFighter::ULT1")
    Ult1() : CutIn(1) {}
};
struct Ult2 : CutIn {
    RT_CLASS("shieldFighter::ULT2")
    Ult2() : CutIn(2) {}
};
struct Ult3 : CutIn {
    RT_CLASS("shieldFighter::ULT3")
    Ult3() : CutIn(3) {}
};

}  // namespace shieldFighter
