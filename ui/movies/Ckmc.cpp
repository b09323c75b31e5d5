#include "ui/movies/Ckmc.h"

#include <memory>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

Ckmc::Ckmc() : MovieClip(2) {
    place(1, 1, "off", [] { return UIArt::box(0, 0, WIDTH, HEIGHT, UIArt::PANEL, 1, 2, UIArt::RIM); });
    place(2, 2, "on", [] { return UIArt::box(0, 0, WIDTH, HEIGHT, UIArt::FLOOR, 1, 3, UIArt::GOLD); });
    place(1, 2, "txtmc", [] {
        auto holder = std::make_shared<rt::Sprite>();
        auto txt = UIArt::caption("", 20, UIArt::WHITE);
        txt->name = "txt";
        holder->addChild(txt);
        holder->mouseChildren = false;
        return holder;
    }).at(12, 8);
    frame(1, [this] { stop(); });
    frame(2, [this] { stop(); });
}

}  // namespace qarn::uimovies
