#include "ui/movies/SeltwzMC.h"

#include <string>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

SeltwzMC::SeltwzMC() : MovieClip(4) {
    for (int f = 1; f <= 4; ++f) {
        place(f, f, "badge", [f] {
            auto badge = std::make_shared<rt::Sprite>();
            auto disc = std::make_shared<rt::Shape>();
            disc->graphics.lineStyle(2, 0x000000);
            disc->graphics.beginFill(f == 4 ? UIArt::P2 : UIArt::GOLD);
            disc->graphics.drawCircle(14, 14, 14);
            disc->graphics.endFill();
            badge->addChild(disc);
            auto text = UIArt::caption(f == 4 ? "助" : std::to_string(f), 16, f == 4 ? 0xFFFFFF : 0x000000);
            text->x = 14 - text->width() / 2;
            text->y = 14 - text->height() / 2;
            badge->addChild(text);
            return badge;
        });
    }
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
