#include "ui/movies/CheckLineMc.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

CheckLineMc::CheckLineMc() : MovieClip(1) {
    place(1, 1, "txt", [] { return UIArt::caption("", 24, UIArt::GOLD); });
    place(1, 1, "txt_en", [] { return UIArt::caption("", 14, UIArt::WHITE); }).at(0, 34);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
