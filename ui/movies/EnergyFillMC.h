#pragma once
// "energy_fill_mc", the fill of an energy bar, anchored at its right end and drawn
// leftwards so that its x scale is its fill: frame 1 the normal colour, frame 2 the
// alternate one of the low-energy flash and the overload.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class EnergyFillMC : public rt::MovieClip {
public:
    RT_CLASS("energy_fill_mc")
    static constexpr double LENGTH = 150;
    static constexpr double HEIGHT = 6;
    EnergyFillMC();
};

}  // namespace qarn::uimovies
