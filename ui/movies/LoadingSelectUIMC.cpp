/*
 * Holds one loading bar, 400 wide at x 200, centred on the 800-wide screen.
 */
#include "ui/movies/LoadingSelectUIMC.h"

#include "ui/movies/LoadingBarMC.h"

namespace qarn::uimovies {

LoadingSelectUIMC::LoadingSelectUIMC() : MovieClip(1) {
    place(1, 1, "bar", [] { return rt::make<LoadingBarMC>(); }).at(200, 16);
}

}  // namespace qarn::uimovies
