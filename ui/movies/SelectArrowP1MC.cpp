#include "ui/movies/SelectArrowP1MC.h"

#include "ui/movies/UIDraw.h"

namespace qarn::uimovies {

SelectArrowP1MC::SelectArrowP1MC() : MovieClip(1) {
    place(1, 1, "arrow", [] { return UIDraw::arrow(1, 20, UIDraw::P1); }).at(-10, 0);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
