#pragma once
// The embedded UI movie of the continue and game-over screen.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class GameOverUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/gameover";
    GameOverUIMovie();
};

}  // namespace qarn::uimovies
