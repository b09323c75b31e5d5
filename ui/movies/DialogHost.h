#pragma once
// "dialog_host", the room dialog's panel: the rows of rules go on it from (100, 50); its
// buttons `btn_ok` and `btn_back` sit at the foot.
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
