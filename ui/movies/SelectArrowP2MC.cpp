#include "ui/movies/SelectArrowP2MC.h"

#include "ui/movies/UIDraw.h"

namespace qarn::uimovies {

SelectArrowP2MC::SelectArrowP2MC() : MovieClip(1) {
    place(1, 1, "arrow", [] { return UIDraw::arrow(-1, 20, UIDraw::P2); }).at(10, 0);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
