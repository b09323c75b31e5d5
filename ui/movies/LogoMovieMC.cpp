#include "ui/movies/LogoMovieMC.h"

#include <algorithm>

#include "rt/Event.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace qarn::uimovies {

namespace {

// Frames of the card's fade in (START up to FULL) and fade out (FADE up to END).
constexpr int FULL = 16;
constexpr int FADE = 52;

rt::TextFieldPtr cardLine(const char* text, double size, uint32_t color, double y) {
    auto line = std::make_shared<rt::TextField>();
    rt::TextFormat format{.font = "黑体", .size = size, .color = color};
    format.align = rt::TextFormat::Align::Center;
    line->setDefaultTextFormat(format);
    line->selectable = false;
    line->setWidth(360);
    line->setHeight(size * 1.6);
    line->setText(text);
    line->x = 220;
    line->y = y;
    return line;
}

}  // namespace

LogoMovieMC::LogoMovieMC() : MovieClip(END) {
    place(1, END, "backdrop", [] {
        auto backdrop = std::make_shared<rt::Shape>();
        backdrop->graphics.beginFill(0x000000);
        backdrop->graphics.drawRect(0, 0, 800, 600);
        backdrop->graphics.endFill();
        return backdrop;
    });
    place(1, END, "card", [] {
        auto card = std::make_shared<rt::Sprite>();
        auto plate = std::make_shared<rt::Shape>();
        plate->graphics.lineStyle(2, 0xE8A020);
        plate->graphics.beginFill(0x1C1C24);
        plate->graphics.drawRoundRect(220, 220, 360, 160, 24, 24);
        plate->graphics.endFill();
        card->addChild(plate);
        card->addChild(cardLine("KORRIN", 44, 0xF0F0F0, 245));
        card->addChild(cardLine("科林游戏工作室", 20, 0xE8A020, 320));
        return card;
    });
    frame(1, [this] {
        stop();
        showCard(0);
    });
    for (int f = START; f < END; ++f) {
        frame(f, [this, f] {
            const double in = double(f - START + 1) / (FULL - START + 1);
            const double out = double(END - f) / (END - FADE);
            showCard(std::clamp(std::min(in, out), 0.0, 1.0));
        });
    }
    frame(END, [this] {
        showCard(0);
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

void LogoMovieMC::showCard(double alphaIn) {
    if (auto card = getChildByName("card")) {
        card->alpha = alphaIn;
        card->visible = alphaIn > 0;
    }
}

}  // namespace qarn::uimovies
