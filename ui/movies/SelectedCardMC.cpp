#include "ui/movies/SelectedCardMC.h"

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SelectedCardMC::SelectedCardMC(uint32_t color) : MovieClip(1) {
    place(1, 1, "back", [] { return UIArt::box(0, 0, WIDTH, HEIGHT, UIArt::NIGHT, 0.9, 0); });
    place(1, 1, "ct", [] {
        auto outer = std::make_shared<rt::Sprite>();
        auto inner = std::make_shared<rt::Sprite>();
        inner->name = "ct";
        outer->addChild(inner);
        return outer;
    });
    place(1, 1, "rim", [color] { return UIArt::frame(0, 0, WIDTH, HEIGHT, 2, color); });
}

}  // namespace qarn::uimovies
