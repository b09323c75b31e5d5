#pragma once
// The letterbox of the ultimate's opening (`blackLines`): two black bars over the top and
// bottom of the screen with a thin cyan line along each inner edge, a picture without
// scripts shown from frame 1830 to 1867 of the character clip.
#include "OverlayClip.h"

namespace cinematicFighter {

class BlackLines : public kit::OverlayClip {
public:
    RT_CLASS("cinematicFighter::BlackLines")
    BlackLines();
};

}  // namespace cinematicFighter
