#pragma once
// "select_arrow_mc_1", the arrow with which player 1 numbers the cards of a team
// order list; its tip is the clip's origin and it points right at the cards.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectArrowP1MC : public rt::MovieClip {
public:
    RT_CLASS("select_arrow_mc_1")
    SelectArrowP1MC();
};

}  // namespace qarn::uimovies
