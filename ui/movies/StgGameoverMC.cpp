#include "ui/movies/StgGameoverMC.h"

#include <algorithm>
#include <memory>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// A choice: its caption right of the origin, on a panel.
std::shared_ptr<rt::Sprite> button(const char* text) {
    auto btn = std::make_shared<rt::Sprite>();
    auto caption = UIArt::caption(text, 26, UIArt::WHITE);
    caption->x = 14;
    caption->y = -caption->height() / 2;
    btn->addChild(UIArt::panel(4, -24, caption->width() + 22, 48));
    btn->addChild(caption);
    return btn;
}

std::shared_ptr<rt::Shape> curtain() {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics.beginFill(0x000000);
    shape->graphics.drawRect(0, 0, 800, 600);
    shape->graphics.endFill();
    return shape;
}

}  // namespace

StgGameoverMC::StgGameoverMC() : MovieClip(GAMEOVER_END) {
    label(CONTINUE, "continue");
    label(YES, "continue_yes");
    label(NO, "continue_no");
    label(GAMEOVER, "gameover");
    place(1, GAMEOVER_END, "bgart", UIArt::backdrop);
    place(CONTINUE, NO_END, "title", [] { return UIArt::centredCaption("CONTINUE?", 56, UIArt::GOLD); }).at(400, 60);
    place(CONTINUE, NO_END, "title_cn", [] { return UIArt::centredCaption("继续游戏？", 26, UIArt::WHITE); })
        .at(400, 135);
    place(CONTINUE, NO_END, "ct_char", [] { return std::make_shared<rt::Sprite>(); }).at(230, 470);
    place(CONTINUE, NO_END, "btn_yes", [] { return button("YES  是"); }).at(450, 330);
    place(CONTINUE, NO_END, "btn_no", [] { return button("NO  否"); }).at(610, 330);
    place(YES, YES_END, "luck", [] { return UIArt::centredCaption("GOOD LUCK!  加油！", 40, UIArt::GOLD); })
        .at(400, 230);
    place(NO, NO_END, "dark", curtain);
    place(GAMEOVER, GAMEOVER_END, "over", [] { return UIArt::centredCaption("GAME OVER", 72, 0xE03030); })
        .at(400, 150);
    place(GAMEOVER, GAMEOVER_END, "over_cn", [] { return UIArt::centredCaption("游戏结束", 28, UIArt::WHITE); })
        .at(400, 250);
    place(GAMEOVER, GAMEOVER_END, "ct_score", [] { return std::make_shared<rt::Sprite>(); }).at(400, 330);
    place(GAMEOVER, GAMEOVER_END, "btn_back", [] { return button("BACK  返回"); }).at(330, 460);

    frame(1, [this] { stop(); });
    for (int f = CONTINUE; f <= CONTINUE_END; ++f) {
        frame(f, [this, f] {
            const double in = std::min(1.0, (f - CONTINUE + 1) / 20.0);
            fade("title", in);
            fade("title_cn", in);
        });
    }
    for (int f = YES; f <= YES_END; ++f) frame(f, [this, f] { fade("luck", (f - YES) % 8 < 5 ? 1 : 0.3); });
    for (int f = NO; f <= NO_END; ++f) frame(f, [this, f] { fade("dark", (f - NO + 1) / double(NO_END - NO + 1)); });
    for (int f = GAMEOVER; f <= GAMEOVER_END; ++f) {
        frame(f, [this, f] {
            const double t = std::min(1.0, (f - GAMEOVER + 1) / 30.0);
            if (auto over = getChildByName("over")) over->y = 150 - 120 * (1 - t);
            fade("over", t);
        });
    }
    for (int f : {CONTINUE_END, YES_END, NO_END, GAMEOVER_END}) {
        frame(f, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void StgGameoverMC::fade(const char* child, double alphaIn) {
    if (auto d = getChildByName(child)) d->alpha = alphaIn;
}

}  // namespace qarn::uimovies
