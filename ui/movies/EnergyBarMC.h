#pragma once
// "energy_bar", one side's energy bar under its HP bar: `barmc` holds the fill `bar`
// ("energy_fill_mc"), anchored at the strip's centre end like the HP bar, and `txtmc`
// ("energy_txtmc") is its label.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class EnergyBarMC : public rt::MovieClip {
public:
    RT_CLASS("energy_bar")
    EnergyBarMC();
};

}  // namespace qarn::uimovies
