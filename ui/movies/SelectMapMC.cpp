#include "ui/movies/SelectMapMC.h"

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Sprite> chooserArrow(int dir) {
    auto button = std::make_shared<rt::Sprite>();
    button->addChild(UIArt::plate(-22, -30, 44, 60, 8, 0x2C3A5C, 0x101628, UIArt::GOLD, 2));
    button->addChild(UIArt::arrow(dir, 26, UIArt::GOLD));
    return button;
}

// The chooser's plate with the heading over it; 500 wide, which centres the clip.
std::shared_ptr<rt::Sprite> plate() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::plate(0, 0, 500, 280, 18, 0x26305A, 0x0C1024, UIArt::RIM, 1.5));
    art->addChild(UIArt::corners(-6, -6, 512, 292, 30, 4, UIArt::GOLD));
    auto heading = UIArt::heading("STAGE", 30, UIArt::GOLD);
    heading->x = 210;
    heading->y = -58;
    art->addChild(heading);
    auto cn = UIArt::caption("选择场景", 18, UIArt::WHITE);
    cn->x = 270;
    cn->y = -48;
    art->addChild(cn);
    return art;
}

// The frame over the picture: a clear fill, so that a click or tap anywhere on the
// picture confirms, a gold rim and a dark hairline inside it.
std::shared_ptr<rt::Sprite> pictureFrame() {
    auto frame = std::make_shared<rt::Sprite>();
    frame->addChild(UIArt::box(0, 0, 454, 244, UIArt::NIGHT, 0, 0));
    frame->addChild(UIArt::frame(0, 0, 454, 244, 4, UIArt::GOLD));
    frame->addChild(UIArt::frame(4, 4, 446, 236, 1.5, UIArt::INK));
    frame->addChild(UIArt::corners(-4, -4, 462, 252, 18, 3, UIArt::shade(UIArt::GOLD, 1.4)));
    return frame;
}

}  // namespace

// The picture (450 x 240) goes into `ct` at (25, 20); the arrows stand beside the frame.
SelectMapMC::SelectMapMC() : MovieClip(1) {
    place(1, 1, "bg", plate);
    place(1, 1, "ct", [] { return std::make_shared<rt::Sprite>(); }).at(25, 20);
    place(1, 1, "kuang", pictureFrame).at(23, 18);
    place(1, 1, "left_arrow", [] { return chooserArrow(-1); }).at(-34, 140);
    place(1, 1, "right_arrow", [] { return chooserArrow(1); }).at(534, 140);
}

}  // namespace qarn::uimovies
