#pragma once
// "winner_stg_mc2", the stage-won screen of the alternative select layout: the clip of
// "winner_stg_mc" (WinnerStgMC) with the winner and its mates on the right, the heading
// and the score on the left.
#include "ui/movies/WinnerStgMC.h"

namespace qarn::uimovies {

class WinnerStgMC2 : public WinnerStgMC {
public:
    RT_CLASS("winner_stg_mc2")
    WinnerStgMC2();
};

}  // namespace qarn::uimovies
