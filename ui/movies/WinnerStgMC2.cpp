#include "ui/movies/WinnerStgMC2.h"

namespace qarn::uimovies {

WinnerStgMC2::WinnerStgMC2() : WinnerStgMC(Layout{.large = 476, .small1 = 24, .small2 = 224, .score = 180}) {}

}  // namespace qarn::uimovies
