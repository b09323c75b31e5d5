#pragma once
// The embedded UI movie of the title screen.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class TitleUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/title";
    TitleUIMovie();
};

}  // namespace qarn::uimovies
