#pragma once
// "select_arrow_mc_2", the arrow with which player 2 numbers the cards of a team
// order list; its tip is the clip's origin and it points left at the cards.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectArrowP2MC : public rt::MovieClip {
public:
    RT_CLASS("select_arrow_mc_2")
    SelectArrowP2MC();
};

}  // namespace qarn::uimovies
