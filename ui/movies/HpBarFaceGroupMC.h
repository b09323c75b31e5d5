#pragma once
// "hpbar_facegroup", one side's faces on the HP strip: the fighting fighter's `face`, and
// the two still to come, `face2` and `face3`, smaller beside it.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class HpBarFaceGroupMC : public rt::MovieClip {
public:
    RT_CLASS("hpbar_facegroup")
    HpBarFaceGroupMC();
};

}  // namespace qarn::uimovies
