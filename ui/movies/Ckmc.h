#pragma once
// "ckmc", one option of a room dialog row: frame 1 unselected, frame 2 selected; its
// child `txtmc` holds the option's text field `txt`.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class Ckmc : public rt::MovieClip {
public:
    RT_CLASS("ckmc")
    static constexpr double WIDTH = 110;
    static constexpr double HEIGHT = 44;

    Ckmc();
};

}  // namespace qarn::uimovies
