#pragma once
// "slt_item_mc", one cell of the select grid: a 50 x 50 frame whose child `ct` holds
// the fighter's small face.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SltItemMC : public rt::MovieClip {
public:
    RT_CLASS("slt_item_mc")
    SltItemMC();
};

}  // namespace qarn::uimovies
