#include "ui/movies/KeySetDialogMC.h"

#include <memory>

#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

KeySetDialogMC::KeySetDialogMC() : MovieClip(1) {
    place(1, 1, "dim", [] {
        auto dim = std::make_shared<rt::Shape>();
        dim->graphics.beginFill(0x000000, 0.6);
        dim->graphics.drawRect(0, 0, 800, 600);
        dim->graphics.endFill();
        return dim;
    });
    place(1, 1, "bgart", [] { return UIArt::panel(180, 200, 440, 200); });
    place(1, 1, "ct_msg", [] { return std::make_shared<rt::Sprite>(); }).at(400, 260);
    place(1, 1, "ct_keyname", [] { return std::make_shared<rt::Sprite>(); }).at(400, 310);
    place(1, 1, "txt", [] {
        auto txt = std::make_shared<rt::TextField>();
        rt::TextFormat format{.size = 20, .color = UIArt::WHITE};
        format.align = rt::TextFormat::Align::Center;
        txt->setDefaultTextFormat(format);
        txt->selectable = false;
        txt->mouseEnabled = false;
        txt->setWidth(420);
        txt->setHeight(30);
        return txt;
    }).at(190, 340);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
