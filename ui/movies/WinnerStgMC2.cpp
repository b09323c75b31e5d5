#include "ui/movies/WinnerStgMC2.h"

namespace qarn::uimovies {

// The default layout mirrored across the screen.
WinnerStgMC2::WinnerStgMC2() : WinnerStgMC(Layout{.winner = 365, .mate1 = 295, .mate2 = 615, .side = 210}) {}

}  // namespace qarn::uimovies
