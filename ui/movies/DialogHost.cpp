#include "ui/movies/DialogHost.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

DialogHost::DialogHost() : MovieClip(1) {
    place(1, 1, "bg", [] { return UIArt::panel(0, 0, WIDTH, HEIGHT, 0.96); });
    place(1, 1, "title", [] { return UIArt::centredCaption("创建房间  CREATE ROOM", 22, UIArt::GOLD); })
        .at(WIDTH / 2, 10);
    place(1, 1, "btn_ok", [] { return UIArt::button("OK", 160, 56, 26, UIArt::GOLD); }).at(WIDTH / 2 - 190, 346);
    place(1, 1, "btn_back", [] { return UIArt::button("BACK", 160, 56, 26); }).at(WIDTH / 2 + 30, 346);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
