#pragma once
// "hits_num_mc", a digit of the hit counter's number row.
#include "ui/movies/DigitMC.h"

namespace qarn::uimovies {

class HitsNumMC : public DigitMC {
public:
    RT_CLASS("hits_num_mc")
    HitsNumMC();
};

}  // namespace qarn::uimovies
