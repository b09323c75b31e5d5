/*
 * Sets up the shared digit clip DigitMC and adds no behaviour of its own.
 */
#include "ui/movies/ScoreTxtMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

ScoreTxtMC::ScoreTxtMC() : DigitMC(10, 12, HudArt::TEXT) {}

}  // namespace qarn::uimovies
