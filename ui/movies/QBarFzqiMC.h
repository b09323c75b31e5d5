#pragma once
// "qbar_fzqi_mc", the assist gauge: a slot with the bar `barmc` drawn from its own top
// edge downwards, which the HUD flips so that it fills from the bottom up.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class QBarFzqiMC : public rt::MovieClip {
public:
    RT_CLASS("qbar_fzqi_mc")
    static constexpr double WIDTH = 8;
    static constexpr double HEIGHT = 44;

    QBarFzqiMC();
};

}  // namespace qarn::uimovies
