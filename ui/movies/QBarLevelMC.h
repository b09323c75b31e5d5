#pragma once
// "qbar_txtmc", the super gauge's level digit: frames 1 to 4 show the levels 0 to 3,
// centred on the clip's origin so that mirroring keeps it in place.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class QBarLevelMC : public rt::MovieClip {
public:
    RT_CLASS("qbar_txtmc")
    QBarLevelMC();
};

}  // namespace qarn::uimovies
