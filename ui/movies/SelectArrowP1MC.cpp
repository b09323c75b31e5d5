/*
 * Shows one still arrow in player 1's colour, shifted left by half its size of 20.
 */
#include "ui/movies/SelectArrowP1MC.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectArrowP1MC::SelectArrowP1MC() : MovieClip(1) {
    place(1, 1, "arrow", [] { return UIArt::arrow(1, 20, UIArt::P1); }).at(-10, 0);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
