#include "ui/movies/SelectMapMC.h"

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Sprite> chooserArrow(int dir) {
    auto button = std::make_shared<rt::Sprite>();
    button->addChild(UIArt::arrow(dir, 30, UIArt::GOLD));
    return button;
}

}  // namespace

// The picture (450 x 240) goes into `ct` at (25, 20); the arrows stand beside the frame.
SelectMapMC::SelectMapMC() : MovieClip(1) {
    place(1, 1, "bg", [] { return UIArt::box(0, 0, 500, 280, UIArt::NIGHT, 0.9, 2); });
    place(1, 1, "ct", [] { return std::make_shared<rt::Sprite>(); }).at(25, 20);
    place(1, 1, "kuang", [] {
        // A clear fill over the picture, so that a click or tap anywhere on it confirms.
        auto frame = std::make_shared<rt::Sprite>();
        frame->addChild(UIArt::box(0, 0, 454, 244, UIArt::NIGHT, 0, 0));
        frame->addChild(UIArt::frame(0, 0, 454, 244, 3, UIArt::GOLD));
        return frame;
    }).at(23, 18);
    place(1, 1, "left_arrow", [] { return chooserArrow(-1); }).at(-30, 140);
    place(1, 1, "right_arrow", [] { return chooserArrow(1); }).at(530, 140);
}

}  // namespace qarn::uimovies
