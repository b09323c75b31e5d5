#pragma once
// "select_map_txt_mc", the plate under the stage chooser that carries the stage's name.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectMapTxtMC : public rt::MovieClip {
public:
    RT_CLASS("select_map_txt_mc")
    SelectMapTxtMC();
};

}  // namespace qarn::uimovies
