#include "ui/movies/WzBtnMC.h"

#include <cstdint>

#include "rt/Shape.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Shape> bar(uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(color, 0.85);
    g.moveTo(-140, 0);
    g.lineTo(150, 0);
    g.lineTo(140, 70);
    g.lineTo(-150, 70);
    g.lineTo(-140, 0);
    g.endFill();
    return shape;
}

// The highlight: stands on the frame it is sent to.
class WzBtnBg : public rt::MovieClip {
public:
    WzBtnBg() : MovieClip(2) {
        place(1, 1, "normal", [] { return bar(0xFFCC00); });
        place(2, 2, "sub", [] { return bar(0xFF6633); });
        frame(1, [this] { stop(); });
    }
};

}  // namespace

WzBtnMC::WzBtnMC() : MovieClip(1) {
    place(1, 1, "bg", [] { return rt::make<WzBtnBg>(); });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
