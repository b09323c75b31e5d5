#pragma once
// "mc_congratulations", the first sight of the all-stages-cleared screen: frame 1 holds
// still; played from frame 2 "CONGRATULATIONS!" and "恭喜通关！" pop in under fireworks,
// and frame 50 stops the clip and sends "complete".
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class McCongratulations : public rt::MovieClip {
public:
    RT_CLASS("mc_congratulations")
    static constexpr int END = 50;
    McCongratulations();
};

}  // namespace qarn::uimovies
