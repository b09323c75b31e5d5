/*
 * Builds the room dialog's panel as a single stopped frame: a background of two plates and corner
 * pieces, then the title and both buttons over it.
 */
#include "ui/movies/DialogHost.h"

#include <memory>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

DialogHost::DialogHost() : MovieClip(1) {
    place(1, 1, "bg", [] {
        auto bg = std::make_shared<rt::Sprite>();
        bg->addChild(UIArt::plate(0, 0, WIDTH, HEIGHT, 18, 0x26305A, 0x0C1024, UIArt::GOLD, 2, 0.97));
        bg->addChild(UIArt::plate(14, 8, WIDTH - 28, 40, 10, 0x5A1A1A, 0x2A0A0E, UIArt::GOLD, 1, 0.95));
        bg->addChild(UIArt::corners(-6, -6, WIDTH + 12, HEIGHT + 12, 30, 4, UIArt::GOLD));
        return bg;
    });
    place(1, 1, "title", [] { return UIArt::heading("创建房间  CREATE ROOM", 22, UIArt::GOLD); }).at(WIDTH / 2, 14);
    // With WIDTH 740 the buttons stand at x 180 and 400; each is 160 wide, so 60 is left between
    // them.
    place(1, 1, "btn_ok", [] { return UIArt::button("OK", 160, 56, 26, UIArt::GOLD); }).at(WIDTH / 2 - 190, 346);
    place(1, 1, "btn_back", [] { return UIArt::button("BACK", 160, 56, 26); }).at(WIDTH / 2 + 30, 346);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
