#include "ui/movies/LoadingBarMC.h"

#include "rt/Shape.h"
#include "rt/TextField.h"

namespace qarn::uimovies {

namespace {

// A centred status line across the bar, in the given font or the default one.
std::shared_ptr<rt::TextField> statusLine(const char* font, double size, uint32_t color) {
    auto txt = std::make_shared<rt::TextField>();
    rt::TextFormat format{.size = size, .color = color};
    if (font) format.font = font;
    format.align = rt::TextFormat::Align::Center;
    txt->setDefaultTextFormat(format);
    txt->selectable = false;
    txt->setWidth(LoadingBarMC::WIDTH);
    txt->setHeight(size + 10);
    return txt;
}

}  // namespace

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
    place(1, 1, "txt", [] { return statusLine("黑体", 16, 0xFFFFFF); }).at(0, HEIGHT + 10);
    place(1, 1, "txt_en", [] { return statusLine(nullptr, 13, 0xB8C4D0); }).at(0, HEIGHT + 34);
}

}  // namespace qarn::uimovies
