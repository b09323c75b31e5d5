#pragma once
// "txtmc_score", a digit of the arcade score.
#include "ui/movies/DigitMC.h"

namespace qarn::uimovies {

class ScoreTxtMC : public DigitMC {
public:
    RT_CLASS("txtmc_score")
    ScoreTxtMC();
};

}  // namespace qarn::uimovies
