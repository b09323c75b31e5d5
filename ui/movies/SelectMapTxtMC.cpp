#include "ui/movies/SelectMapTxtMC.h"

#include "ui/movies/UIDraw.h"

namespace qarn::uimovies {

SelectMapTxtMC::SelectMapTxtMC() : MovieClip(1) {
    place(1, 1, "plate", [] { return UIDraw::panel(0, 0, 300, 30, UIDraw::PANEL, 0.85, 1, UIDraw::GOLD); });
}

}  // namespace qarn::uimovies
