#include "ui/movies/WinnerStgMC.h"

#include <algorithm>
#include <memory>

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int FADE_FRAMES = 20;

// A win-picture frame: the gold rim over the 300 × 250 picture the screen puts beneath.
std::shared_ptr<rt::Sprite> pictureFrame() {
    auto holder = std::make_shared<rt::Sprite>();
    auto rim = std::make_shared<rt::Shape>();
    rim->graphics.lineStyle(4, UIArt::GOLD);
    rim->graphics.drawRect(0, 0, 300, 250);
    holder->addChild(rim);
    return holder;
}

std::shared_ptr<rt::Sprite> button(const char* text) {
    auto btn = std::make_shared<rt::Sprite>();
    auto caption = UIArt::caption(text, 22, UIArt::WHITE);
    btn->addChild(UIArt::panel(0, 0, 190, 44));
    caption->x = (190 - caption->width()) / 2;
    caption->y = (44 - caption->height()) / 2;
    btn->addChild(caption);
    return btn;
}

// The speech box: a white bubble 600 × 110 that grows from its frame 2 to its frame 10.
class SpeechBox : public rt::MovieClip {
public:
    SpeechBox() : MovieClip(WinnerStgMC::SPEECH_END) {
        place(1, WinnerStgMC::SPEECH_END, "bubble", [] {
            auto bubble = std::make_shared<rt::Shape>();
            bubble->graphics.lineStyle(3, UIArt::GOLD);
            bubble->graphics.beginFill(0xFFFFFF, 0.95);
            bubble->graphics.drawRoundRect(0, 0, 614, 110, 24, 24);
            bubble->graphics.endFill();
            return bubble;
        });
        frame(1, [this] {
            stop();
            scaleY = 0;
        });
        for (int f = 2; f <= WinnerStgMC::SPEECH_END; ++f)
            frame(f, [this, f] { scaleY = double(f - 1) / (WinnerStgMC::SPEECH_END - 1); });
        frame(WinnerStgMC::SPEECH_END, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
};

}  // namespace

WinnerStgMC::WinnerStgMC() : WinnerStgMC(Layout{.large = 24, .small1 = 344, .small2 = 544, .score = 620}) {}

WinnerStgMC::WinnerStgMC(const Layout& layout) : MovieClip(DESTORY) {
    label(DESTORY, "destory");
    place(1, DESTORY, "bgart", UIArt::backdrop);
    place(1, DESTORY, "heading", [] { return UIArt::centredCaption("YOU WIN!  胜利", 44, UIArt::GOLD); }).at(400, 6);
    place(1, DESTORY, "f0", pictureFrame).at(layout.large, 70);
    place(1, DESTORY, "f1", pictureFrame).at(layout.small1, 70).scale(0.6, 0.6);
    place(1, DESTORY, "f2", pictureFrame).at(layout.small2, 70).scale(0.6, 0.6);
    place(1, DESTORY, "scoremc", [] { return std::make_shared<rt::Sprite>(); }).at(layout.score, 280);
    place(1, DESTORY, "txtmc", [] { return rt::make<SpeechBox>(); }).at(93, 330);
    place(1, DESTORY, "btns", [] {
        auto btns = std::make_shared<rt::Sprite>();
        const std::pair<const char*, const char*> list[] = {
            {"btn_cont", "NEXT  下一关"}, {"btn_exit", "TITLE  主菜单"}, {"btn_more", "MORE  更多"}};
        double left = 85;
        for (auto [btnName, text] : list) {
            auto btn = button(text);
            btn->name = btnName;
            btn->x = left;
            btn->y = 480;
            btns->addChild(btn);
            left += 220;
        }
        return btns;
    });
    for (int f = 1; f <= FADE_FRAMES; ++f) {
        frame(f, [this, f] {
            const double t = double(f) / FADE_FRAMES;
            for (const char* part : {"f0", "f1", "f2", "btns"})
                if (auto d = getChildByName(part)) d->alpha = t;
            if (auto heading = getChildByName("heading")) heading->y = 6 - 60 * (1 - t);
        });
    }
    frame(SHOWN, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
        if (auto speech = child<rt::MovieClip>("txtmc")) speech->gotoAndPlay(2);
    });
    frame(DESTORY, [this] { stop(); });
}

}  // namespace qarn::uimovies
