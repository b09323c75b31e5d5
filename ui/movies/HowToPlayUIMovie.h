#pragma once
// The embedded UI movie of the how-to-play screen: the instruction movie "movie_howtoplay".
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class HowToPlayUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/howtoplay";
    HowToPlayUIMovie();
};

}  // namespace qarn::uimovies
