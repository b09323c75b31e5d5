#pragma once
// "winmc", one side's round-win marks beside the clock: `w1` and `w2`.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class WinMC : public rt::MovieClip {
public:
    RT_CLASS("winmc")
    WinMC();
};

}  // namespace qarn::uimovies
