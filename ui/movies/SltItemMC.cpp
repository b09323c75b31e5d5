#include "ui/movies/SltItemMC.h"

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
    UIArt::cornerWedges(g, SIZE, SIZE, CUT, 0x0C1024);
    g.lineStyle(2, 0x8C9AC0);
    UIArt::chamfer(g, 0, 0, SIZE, SIZE, CUT);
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
