#pragma once
// A stage-limit marker (`lineLeft`, `lineRight`): a three-frame attack clip the character
// clip launches far beyond one end of the stage (StandStrikes' map-line check), so that
// the fight's position fix pulls it onto a limit. Frame 2 records its x on the owner's
// root: `lineLeft` facing right (the owner's facing as its opponent's target sees it)
// writes `left_line` and `leftLine`, facing left `right_line` and `rightLine`
// (`lineRight` the reverse); a side already recorded is not written again. Frame 3
// removes it.
//
//   struct LineLeft : kit::LineMarkerClip { ... LineLeft() : LineMarkerClip(true) {} };
#include "AttackClip.h"

namespace kit {

class LineMarkerClip : public AttackClip {
public:
    RT_CLASS("kit::LineMarkerClip")
    // `left`: the marker launched to the owner's back (`lineLeft`).
    explicit LineMarkerClip(bool left = true);

private:
    void record() const;

    bool left_;
};

}  // namespace kit
