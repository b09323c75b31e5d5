#pragma once
// "mc_wzbtn", one main-menu button: an empty clip the button puts its label on, with the
// highlight clip `bg` (two frames: 1 the normal highlight, 2 the sub-menu style), a bar
// that reaches from 150 pixels left of the origin to 150 right and 75 down (a row).
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class WzBtnMC : public rt::MovieClip {
public:
    RT_CLASS("mc_wzbtn")
    WzBtnMC();
};

}  // namespace qarn::uimovies
