#pragma once
// "hpbar_facemc", a face slot of the HP strip: a framed 102 × 64 window whose holder
// `ct` takes the fighter's strip picture.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class HpBarFaceMC : public rt::MovieClip {
public:
    RT_CLASS("hpbar_facemc")
    static constexpr double WIDTH = 102;
    static constexpr double HEIGHT = 64;
    HpBarFaceMC();
};

}  // namespace qarn::uimovies
