#include "ui/movies/SelectMapTxtMC.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectMapTxtMC::SelectMapTxtMC() : MovieClip(1) {
    place(1, 1, "plate", [] { return UIArt::box(0, 0, 300, 30, UIArt::NIGHT, 0.85, 1, UIArt::GOLD); });
}

}  // namespace qarn::uimovies
