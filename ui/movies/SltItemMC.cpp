#include "ui/movies/SltItemMC.h"

#include <tuple>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr double SIZE = 50, CUT = 7;

// The rim over the face: the corners cut off in the board's colour, a dark line around
// and a light one inside it, so that every cell reads as a plate of the board.
std::shared_ptr<rt::Shape> rim() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    for (auto [x, y, dx, dy] : {std::tuple{0.0, 0.0, 1.0, 1.0}, {SIZE, 0.0, -1.0, 1.0}, {0.0, SIZE, 1.0, -1.0},
                                {SIZE, SIZE, -1.0, -1.0}}) {
        g.beginFill(0x0C1024);
        g.moveTo(x, y);
        g.lineTo(x + CUT * dx, y);
        g.lineTo(x, y + CUT * dy);
        g.lineTo(x, y);
        g.endFill();
    }
    g.lineStyle(2, 0x8C9AC0);
    g.moveTo(CUT, 0);
    g.lineTo(SIZE - CUT, 0);
    g.lineTo(SIZE, CUT);
    g.lineTo(SIZE, SIZE - CUT);
    g.lineTo(SIZE - CUT, SIZE);
    g.lineTo(CUT, SIZE);
    g.lineTo(0, SIZE - CUT);
    g.lineTo(0, CUT);
    g.lineTo(CUT, 0);
    g.lineStyle(1, 0xFFFFFF, 0.25);
    g.moveTo(CUT + 1, 3);
    g.lineTo(SIZE - CUT - 1, 3);
    g.lineStyle();
    return shape;
}

}  // namespace

SltItemMC::SltItemMC() : MovieClip(1) {
    place(1, 1, "back", [] { return UIArt::plate(0, 0, SIZE, SIZE, CUT, 0x2E3A5E, 0x10162C, UIArt::RIM, 0); });
    place(1, 1, "ct", [] { return std::make_shared<rt::Sprite>(); });
    place(1, 1, "rim", rim);
}

}  // namespace qarn::uimovies
