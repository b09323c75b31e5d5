#include "ui/movies/SelectedCardMC.h"

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr double CUT = 10;

// Over the face: the corners cut off, the side's rim, a gold hairline inside it and a
// shade along the bottom where the name sits.
std::shared_ptr<rt::Shape> rim(uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    const double w = SelectedCardMC::WIDTH, h = SelectedCardMC::HEIGHT;
    g.beginGradientFill(rt::GradientType::Linear, {0x000000, 0x000000}, {0, 0.7}, {0, 255},
                        rt::Graphics::gradientBox(w, 26, 3.14159265 / 2, 0, h - 26));
    g.drawRect(0, h - 26, w, 26);
    g.endFill();
    UIArt::cornerWedges(g, w, h, CUT, 0x0A0E1C);
    g.lineStyle(3, color);
    UIArt::chamfer(g, 0, 0, w, h, CUT);
    g.lineStyle(1, UIArt::GOLD, 0.8);
    g.moveTo(CUT + 2, 4);
    g.lineTo(w - CUT - 2, 4);
    g.lineStyle();
    return shape;
}

}  // namespace

SelectedCardMC::SelectedCardMC(uint32_t color) : MovieClip(1) {
    place(1, 1, "back", [color] {
        return UIArt::plate(0, 0, WIDTH, HEIGHT, CUT, UIArt::shade(color, 0.45), 0x0A0E1C, color, 0);
    });
    place(1, 1, "ct", [] {
        auto outer = std::make_shared<rt::Sprite>();
        auto inner = std::make_shared<rt::Sprite>();
        inner->name = "ct";
        outer->addChild(inner);
        return outer;
    });
    place(1, 1, "rim", [color] { return rim(color); });
}

}  // namespace qarn::uimovies
