#pragma once
// The embedded UI movie of the start-up loading and stage-won screens: the start-up cover
// "loading_cover_mc" with its bar and the stage-won clips "winner_stg_mc" and, for the
// alternative select layout, "winner_stg_mc2".
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class LoadingUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/loading";
    LoadingUIMovie();
};

}  // namespace qarn::uimovies
