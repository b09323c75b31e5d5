#pragma once
// "select_map_mc", the stage chooser: the panel `bg` (its width centres the clip), the
// picture holder `ct`, the arrows `left_arrow` and `right_arrow` and the picture frame
// `kuang`.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectMapMC : public rt::MovieClip {
public:
    RT_CLASS("select_map_mc")
    SelectMapMC();
};

}  // namespace qarn::uimovies
