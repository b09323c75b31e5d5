/*
 * Sets the digits' size and colour; DigitMC does the rest.
 */
#include "ui/movies/HitsNumMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

HitsNumMC::HitsNumMC() : DigitMC(35, 54, HudArt::ACCENT) {}

}  // namespace qarn::uimovies
