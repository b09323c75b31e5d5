/*
 * Draws a one-frame clip holding a white triangle and stops it there.
 */
#include "ui/movies/TxtArrowMC.h"

#include "rt/Shape.h"

namespace qarn::uimovies {

TxtArrowMC::TxtArrowMC() : MovieClip(1) {
    place(1, 1, "arrow", [] {
        auto arrow = std::make_shared<rt::Shape>();
        auto& g = arrow->graphics;
        g.beginFill(0xFFFFFF);
        // The upright edge lies on x 0, so mirroring leaves it in place and moves the tip from -10
        // to 10.
        g.moveTo(-10, 0);
        g.lineTo(0, -7);
        g.lineTo(0, 7);
        g.lineTo(-10, 0);
        g.endFill();
        return arrow;
    });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
