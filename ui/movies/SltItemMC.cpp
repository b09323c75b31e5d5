#include "ui/movies/SltItemMC.h"

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SltItemMC::SltItemMC() : MovieClip(1) {
    place(1, 1, "back", [] { return UIArt::box(0, 0, 50, 50, 0x1C2740, 1, 1); });
    place(1, 1, "ct", [] { return std::make_shared<rt::Sprite>(); });
    place(1, 1, "rim", [] { return UIArt::frame(0, 0, 50, 50, 2, 0x445577); });
}

}  // namespace qarn::uimovies
