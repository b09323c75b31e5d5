#pragma once
// "check_line_mc", one row of the room dialog: the Chinese title "txt" and under it the
// English line "txt_en"; the row's options go to its right.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class CheckLineMc : public rt::MovieClip {
public:
    RT_CLASS("check_line_mc")
    CheckLineMc();
};

}  // namespace qarn::uimovies
