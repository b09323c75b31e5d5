#pragma once
// "loadingbar_mc", the progress strip of the start-up cover: a frame, the filling bar
// `bar` (drawn from its own x = 0, so its horizontal scale is the filled fraction) and
// the status line `txt` under it, and its English line `txt_en` under that.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LoadingBarMC : public rt::MovieClip {
public:
    RT_CLASS("loadingbar_mc")
    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 14;

    LoadingBarMC();
};

}  // namespace qarn::uimovies
