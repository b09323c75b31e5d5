#include "ui/movies/DialogHost.h"

#include <memory>
#include <string>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Sprite> button(const std::string& text) {
    auto b = std::make_shared<rt::Sprite>();
    b->addChild(UIArt::box(-90, -28, 180, 56, UIArt::PANEL, 1, 2, UIArt::GOLD));
    auto caption = UIArt::centredCaption(text, 22, UIArt::WHITE);
    caption->y = -15;
    b->addChild(caption);
    b->buttonMode = true;
    return b;
}

}  // namespace

DialogHost::DialogHost() : MovieClip(1) {
    place(1, 1, "bg", [] { return UIArt::panel(0, 0, WIDTH, HEIGHT); });
    place(1, 1, "rim", [] { return UIArt::frame(0, 0, WIDTH, HEIGHT, 3, UIArt::GOLD); });
    place(1, 1, "btn_ok", [] { return button("OK  确定"); }).at(WIDTH / 2 - 130, HEIGHT - 55);
    place(1, 1, "btn_back", [] { return button("BACK  返回"); }).at(WIDTH / 2 + 130, HEIGHT - 55);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
