/*
 * All behaviour comes from DigitMC; only its three constructor arguments are set here.
 */
#include "ui/movies/TimeTxtMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

TimeTxtMC::TimeTxtMC() : DigitMC(20, 28, HudArt::TEXT) {}

}  // namespace qarn::uimovies
