#pragma once
// "loading_select_ui_mc", the middle of the fight loading screen: it holds the team order
// lists and, above them, the progress strip `bar` (a "loadingbar_mc", with its filling
// `bar` and status text `txt`).
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LoadingSelectUIMC : public rt::MovieClip {
public:
    RT_CLASS("loading_select_ui_mc")
    LoadingSelectUIMC();
};

}  // namespace qarn::uimovies
