/*
 * Draws a gold-rimmed, dark red banner as the clip's single child; the stage's name itself is not
 * drawn here.
 */
#include "ui/movies/SelectMapTxtMC.h"

#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectMapTxtMC::SelectMapTxtMC() : MovieClip(1) {
    // A banner of 300 × 30 with pointed ends, the name centred on it.
    place(1, 1, "plate", [] {
        auto shape = std::make_shared<rt::Shape>();
        auto& g = shape->graphics;
        g.lineStyle(2, UIArt::GOLD);
        // The quarter turn makes the gradient run from top to bottom instead of left to right.
        g.beginGradientFill(rt::GradientType::Linear, {0x5A1A1A, 0x2A0A0E}, {0.95, 0.95}, {0, 255},
                            rt::Graphics::gradientBox(300, 30, 3.14159265 / 2));
        g.moveTo(14, 0);
        g.lineTo(286, 0);
        // The tips sit at half the height, 15.
        g.lineTo(300, 15);
        g.lineTo(286, 30);
        g.lineTo(14, 30);
        g.lineTo(0, 15);
        g.lineTo(14, 0);
        g.endFill();
        g.lineStyle();
        return shape;
    });
}

}  // namespace qarn::uimovies
