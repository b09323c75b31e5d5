#pragma once
// "check_line_mc", one rule row of the LAN room dialog: the Chinese title in the text
// field "txt" and, under it, the English line "txt_en". The dialog sizes both to their
// text and puts the row's options right of the title.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class CheckLineMC : public rt::MovieClip {
public:
    RT_CLASS("check_line_mc")
    CheckLineMC();
};

}  // namespace qarn::uimovies
