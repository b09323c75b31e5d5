#pragma once
// The embedded UI movie of the start-up loading and stage-won screens.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class LoadingUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/loading";
    LoadingUIMovie();
};

}  // namespace qarn::uimovies
