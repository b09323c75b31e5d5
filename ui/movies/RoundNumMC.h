#pragma once
// "round_num_mc", the round number of the round intro: the labels "r1" to "r5" each show
// their number growing in, and stop.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class RoundNumMC : public rt::MovieClip {
public:
    RT_CLASS("round_num_mc")
    static constexpr int SPAN = 8;
    RoundNumMC();
};

}  // namespace qarn::uimovies
