#pragma once
// "loading_cover_mc", the start-up loading screen: a dark backdrop with the game's name
// and the progress strip `bar` (a "loadingbar_mc") near the bottom.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class LoadingCoverMC : public rt::MovieClip {
public:
    RT_CLASS("loading_cover_mc")
    LoadingCoverMC();
};

}  // namespace qarn::uimovies
