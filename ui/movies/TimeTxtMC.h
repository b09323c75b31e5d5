#pragma once
// "time_txtmc", a digit of the clock's number row.
#include "ui/movies/DigitMC.h"

namespace qarn::uimovies {

class TimeTxtMC : public DigitMC {
public:
    RT_CLASS("time_txtmc")
    TimeTxtMC();
};

}  // namespace qarn::uimovies
