#pragma once
// "loading_cover_mc", the start-up loading screen: the title's key art (the roster's
// figures) lit from behind, the game's logo over it and the progress strip `bar` (a
// "loadingbar_mc") along the bottom.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LoadingCoverMC : public rt::MovieClip {
public:
    RT_CLASS("loading_cover_mc")
    LoadingCoverMC();
};

}  // namespace qarn::uimovies
