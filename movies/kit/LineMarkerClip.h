#pragma once
// A stage-limit marker (`lineLeft`, `lineRight`): a three-frame attack clip the character
// clip launches far beyond one end of the stage (StandStrikes' map-line check), so that
// the fight's position fix pulls it onto a limit. Frame 2 records its x on the owner's
// root: `lineLeft` facing right (the owner's facing as its opponent's target sees it)
// writes `left_line` and `leftLine`, facing left `right_line` and `rightLine`
// (`lineRight` the reverse); a side already recorded is not written again. Frame 3
// removes it.
//
//   symbol<kit::LineLeftClip>("lineLeft");
//   symbol<kit::LineRightClip>("lineRight");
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

// The two markers as symbols a movie registers under its own names.
struct LineLeftClip : LineMarkerClip {
    RT_CLASS("kit::LineLeftClip")
    LineLeftClip() : LineMarkerClip(true) {}
};
struct LineRightClip : LineMarkerClip {
    RT_CLASS("kit::LineRightClip")
    LineRightClip() : LineMarkerClip(false) {}
};

}  // namespace kit
