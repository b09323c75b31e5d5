#pragma once
// "energy_txtmc", the label of an energy bar: frame 1 for the fighters of comic type 0,
// frame 2 for type 1, centred on its origin so that mirroring keeps it in place.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class EnergyLabelMC : public rt::MovieClip {
public:
    RT_CLASS("energy_txtmc")
    EnergyLabelMC();
};

}  // namespace qarn::uimovies
