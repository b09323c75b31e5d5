#pragma once
// "movelist_mc", the move-list picture of the pause menu: one 800 × 600 sheet of the
// inputs every fighter shares, each a row of key chips and the move's name on a framed
// panel.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class MoveListMC : public rt::MovieClip {
public:
    RT_CLASS("movelist_mc")
    MoveListMC();
};

}  // namespace qarn::uimovies
