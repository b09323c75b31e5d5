#pragma once
// "time_mc", the round clock's frame between the HP bars: a plate, and the infinity mark
// `wuxian` for a round without a time limit. The digits are laid on it from (-22, -15).
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class TimeMC : public rt::MovieClip {
public:
    RT_CLASS("time_mc")
    TimeMC();
};

}  // namespace qarn::uimovies
