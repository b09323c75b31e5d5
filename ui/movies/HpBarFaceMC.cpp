/*
 * Layers a face slot on one stopped frame: backing, empty holder `ct`, then the edge, placed last
 * so that its line stays visible over the picture.
 */
#include "ui/movies/HpBarFaceMC.h"

#include "rt/Sprite.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

HpBarFaceMC::HpBarFaceMC() : MovieClip(1) {
    place(1, 1, "back", [] { return HudArt::rect(0, 0, WIDTH, HEIGHT, HudArt::PANEL, 0.9); });
    place(1, 1, "ct", [] { return std::make_shared<rt::Sprite>(); });
    place(1, 1, "edge", [] {
        auto edge = std::make_shared<rt::Shape>();
        edge->graphics.lineStyle(2, HudArt::EDGE);
        edge->graphics.drawRect(0, 0, WIDTH, HEIGHT);
        return edge;
    });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
