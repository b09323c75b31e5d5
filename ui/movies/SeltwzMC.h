#pragma once
// "seltwzmc", the badge of a face card: frames 1 to 3 show the order numbers 1 to 3,
// frame 4 the assist mark "助".
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SeltwzMC : public rt::MovieClip {
public:
    RT_CLASS("seltwzmc")
    SeltwzMC();
};

}  // namespace qarn::uimovies
