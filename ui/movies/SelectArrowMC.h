#pragma once
// "select_arrow_mc", the cursor of option lists and of the continue screen: a small
// arrow pointing right whose tip is the clip's origin, so a list places it just left of
// the row it marks. It stands still on its one frame.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectArrowMC : public rt::MovieClip {
public:
    RT_CLASS("select_arrow_mc")
    SelectArrowMC();
};

}  // namespace qarn::uimovies
