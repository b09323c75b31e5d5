#pragma once
// A stand fighter's wall touch (`TouchWall`): the wall-impact clip that the character
// clip's `TouWall` launches as "TW" when a blow drives the opponent against a side of the
// stage (StandStrikes). Frame 1 shakes the screen (5, 3), with no flash or slow motion, and
// puts the clip on the opponent.
//
//   symbol<kit::WallTouchClip>("TouchWall");
#include "WallClip.h"

namespace kit {

class WallTouchClip : public WallClip {
public:
    RT_CLASS("kit::WallTouchClip")
    WallTouchClip();
};

}  // namespace kit
