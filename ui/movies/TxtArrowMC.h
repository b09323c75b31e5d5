#pragma once
// "txt_arrow_mc", the arrow beside a settings row's option: a small triangle pointing
// left whose right edge is the clip's origin. The row mirrors a second one (x scale -1)
// for the arrow on the option's right. It stands still on its one frame.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class TxtArrowMC : public rt::MovieClip {
public:
    RT_CLASS("txt_arrow_mc")
    TxtArrowMC();
};

}  // namespace qarn::uimovies
