#pragma once
// "dialog_host", the LAN room dialog: a 740 × 420 panel (the screen puts it at (30, 100))
// with room for three rule rows from (100, 50) and the buttons "btn_ok" and "btn_back"
// along its bottom.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class DialogHost : public rt::MovieClip {
public:
    RT_CLASS("dialog_host")
    static constexpr double WIDTH = 740;
    static constexpr double HEIGHT = 420;
    DialogHost();
};

}  // namespace qarn::uimovies
