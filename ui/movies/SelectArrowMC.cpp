/*
 * Draws one still arrowhead with a notched tail from plain vector lines.
 */
#include "ui/movies/SelectArrowMC.h"

#include "rt/Shape.h"

namespace qarn::uimovies {

SelectArrowMC::SelectArrowMC() : MovieClip(1) {
    place(1, 1, "arrow", [] {
        auto arrow = std::make_shared<rt::Shape>();
        auto& g = arrow->graphics;
        g.lineStyle(1, 0x996600);
        g.beginFill(0xFDED65);
        g.moveTo(0, 0);
        g.lineTo(-16, -9);
        // Lying 4 pixels ahead of the two barbs, this point cuts the notch into the tail.
        g.lineTo(-12, 0);
        g.lineTo(-16, 9);
        g.lineTo(0, 0);
        g.endFill();
        return arrow;
    });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
