#pragma once
// "hpbar_hpmc", the percentage label of an HP bar: its child `mc` holds the text field
// `hptxt`. Frame 1 is player 1's; frame 2, on player 2's mirrored bar, turns the text
// back so that it reads the right way.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class HpLabelMC : public rt::MovieClip {
public:
    RT_CLASS("hpbar_hpmc")
    static constexpr double WIDTH = 58;
    HpLabelMC();
};

}  // namespace qarn::uimovies
