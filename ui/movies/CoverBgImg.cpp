#include "ui/movies/CoverBgImg.h"

#include <memory>

#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

CoverBgImg::CoverBgImg() : BitmapData(800, 600, false, 0xFF000000 | UIArt::NIGHT) {
    auto art = UIArt::backdrop();
    auto& g = art->graphics;
    for (int band = 0; band < 6; ++band) {
        g.beginFill(UIArt::GOLD, 0.05 * (band + 1));
        g.drawRect(0, 480 + band * 10, 800, 10);
        g.endFill();
    }
    // A fixed scatter of stars, the same on every draw.
    unsigned seed = 7;
    g.beginFill(UIArt::WHITE, 0.8);
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 800;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % 440;
        g.drawCircle(x, y, 1 + i % 2);
    }
    g.endFill();
    draw(*art);
}

}  // namespace qarn::uimovies
