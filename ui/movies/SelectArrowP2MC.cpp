/*
 * Shows one still arrow in player 2's colour with a glow of the same colour, shifted right by half
 * its size of 26.
 */
#include "ui/movies/SelectArrowP2MC.h"

#include <memory>

#include "rt/GlowFilter.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectArrowP2MC::SelectArrowP2MC() : MovieClip(1) {
    place(1, 1, "arrow", [] {
        auto arrow = UIArt::arrow(-1, 26, UIArt::P2);
        arrow->filters = {std::make_shared<rt::GlowFilter>(UIArt::P2, 0.8, 8, 8, 2)};
        return arrow;
    }).at(13, 0);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
