#pragma once
// The embedded UI movie of the start-up loading and stage-won screens: the start-up cover
// "loading_cover_mc" with its bar and the stage-won clip "winner_stg_mc".
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class LoadingUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/loading";
    LoadingUIMovie();
};

}  // namespace qarn::uimovies
