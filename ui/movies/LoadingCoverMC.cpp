#include "ui/movies/LoadingCoverMC.h"

#include "rt/Shape.h"
#include "rt/TextField.h"
#include "ui/movies/LoadingBarMC.h"

namespace qarn::uimovies {

LoadingCoverMC::LoadingCoverMC() : MovieClip(1) {
    place(1, 1, "backdrop", [] {
        auto backdrop = std::make_shared<rt::Shape>();
        backdrop->graphics.beginFill(0x121826);
        backdrop->graphics.drawRect(0, 0, 800, 600);
        backdrop->graphics.endFill();
        return backdrop;
    });
    place(1, 1, "title", [] {
        auto title = std::make_shared<rt::TextField>();
        rt::TextFormat format{.font = "黑体", .size = 48, .color = 0xF0F0F0, .bold = true};
        format.align = rt::TextFormat::Align::Center;
        title->setDefaultTextFormat(format);
        title->selectable = false;
        title->setWidth(800);
        title->setHeight(70);
        title->setText("QARN 格斗");
        return title;
    }).at(0, 220);
    place<LoadingBarMC>(1, 1, "bar").at((800 - LoadingBarMC::WIDTH) / 2, 500);
}

}  // namespace qarn::uimovies
