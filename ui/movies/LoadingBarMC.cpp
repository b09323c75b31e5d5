#include "ui/movies/LoadingBarMC.h"

#include "rt/Shape.h"
#include "rt/TextField.h"

namespace qarn::uimovies {

LoadingBarMC::LoadingBarMC() : MovieClip(1) {
    place(1, 1, "frame", [] {
        auto frame = std::make_shared<rt::Shape>();
        frame->graphics.lineStyle(1, 0x8899AA);
        frame->graphics.beginFill(0x10161E);
        frame->graphics.drawRect(-2, -2, WIDTH + 4, HEIGHT + 4);
        frame->graphics.endFill();
        return frame;
    });
    place(1, 1, "bar", [] {
        auto bar = std::make_shared<rt::Shape>();
        bar->graphics.beginFill(0xE8A020);
        bar->graphics.drawRect(0, 0, WIDTH, HEIGHT);
        bar->graphics.endFill();
        return bar;
    }).scale(0, 1);
    place(1, 1, "txt", [] {
        auto txt = std::make_shared<rt::TextField>();
        rt::TextFormat format{.font = "黑体", .size = 16, .color = 0xFFFFFF};
        format.align = rt::TextFormat::Align::Center;
        txt->setDefaultTextFormat(format);
        txt->selectable = false;
        txt->setWidth(WIDTH);
        txt->setHeight(26);
        return txt;
    }).at(0, HEIGHT + 10);
}

}  // namespace qarn::uimovies
