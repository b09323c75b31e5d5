#pragma once
// "ckmc", one option of a LAN room rule: a 120 × 44 tab whose frame 1 shows it unselected
// and frame 2 selected, with the clip "txtmc" holding the option's text field "txt" and,
// under it, the field "txt_en" (empty unless written).
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class Ckmc : public rt::MovieClip {
public:
    RT_CLASS("ckmc")
    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 44;
    Ckmc();
};

}  // namespace qarn::uimovies
