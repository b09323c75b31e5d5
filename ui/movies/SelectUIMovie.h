#pragma once
// The embedded UI movie of the select screen.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class SelectUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/select";
    SelectUIMovie();
};

}  // namespace qarn::uimovies
