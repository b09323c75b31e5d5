#include "ui/movies/WzBtnMC.h"

#include <cstdint>
#include <numbers>

#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// The highlight bar: a slanted blade shaded from `light` to `deep`, outlined dark, a
// bright edge along its top and a notch of the other colour at its left end. It is as
// tall as the button's row, so the caption the button sets 45 px down stands wholly on it
// (a caption below the bar's edge, black on the dark backdrop, reads as cut).
constexpr double H = 75;

std::shared_ptr<rt::Shape> bar(uint32_t light, uint32_t deep, uint32_t notch) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // The outline lies inside the bar's 300 × H, so that the row is no larger than it.
    constexpr double in = 1.5;
    g.lineStyle(2 * in, UIArt::INK);
    g.beginGradientFill(rt::GradientType::Linear, {light, deep}, {0.95, 0.95}, {0, 255},
                        rt::Graphics::gradientBox(300, H, std::numbers::pi / 2, -150, 0));
    g.moveTo(-140 + in, in);
    g.lineTo(150 - in, in);
    g.lineTo(140 - in, H - in);
    g.lineTo(-150 + in, H - in);
    g.lineTo(-140 + in, in);
    g.endFill();
    g.lineStyle();
    g.beginFill(notch);
    g.moveTo(-140, 0);
    g.lineTo(-118, 0);
    g.lineTo(-128, H);
    g.lineTo(-150, H);
    g.lineTo(-140, 0);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.5);
    g.moveTo(-116, 3);
    g.lineTo(146, 3);
    g.lineTo(145.5, 7);
    g.lineTo(-116.5, 7);
    g.lineTo(-116, 3);
    g.endFill();
    return shape;
}

// The highlight: stands on the frame it is sent to.
class WzBtnBg : public rt::MovieClip {
public:
    WzBtnBg() : MovieClip(2) {
        place(1, 1, "normal", [] { return bar(0xFFE070, 0xE09010, UIArt::P1); });
        place(2, 2, "sub", [] { return bar(0xFF8A50, 0xC8401A, UIArt::GOLD); });
        frame(1, [this] { stop(); });
    }
};

}  // namespace

WzBtnMC::WzBtnMC() : MovieClip(1) {
    place(1, 1, "bg", [] { return rt::make<WzBtnBg>(); });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
