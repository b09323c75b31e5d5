#pragma once
// The embedded UI movie of the fight HUD and the fight loading screen.
#include "ui/movies/UIMovie.h"

namespace qarn::uimovies {

class FightUIMovie : public UIMovie {
public:
    static constexpr const char* NAME = "ui/fight";
    FightUIMovie();
};

}  // namespace qarn::uimovies
