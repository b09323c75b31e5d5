#pragma once
// The embedded UI movie of the continue and game-over screen: "stg_gameover_mc" and the
// game-over jingle "snd_gameover".
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class GameOverUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/gameover";
    GameOverUIMovie();
};

}  // namespace qarn::uimovies
