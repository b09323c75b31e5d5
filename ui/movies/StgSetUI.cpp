#include "ui/movies/StgSetUI.h"

#include <memory>

#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int FADIN = 2;
constexpr int IN = 11;
constexpr int FADOUT = 12;
constexpr int OUT = 21;
constexpr double OUT_X = -140;
constexpr double IN_X = 130;

// The badge beside an inner page: a key cap with the page's heading under it.
class KeyFigure : public rt::MovieClip {
public:
    KeyFigure() : MovieClip(OUT) {
        label(FADIN, "key_fadin");
        label(FADOUT, "key_fadout");
        place(1, OUT, "badge", [] {
            auto badge = std::make_shared<rt::Sprite>();
            auto cap = std::make_shared<rt::Shape>();
            cap->graphics.lineStyle(3, UIArt::GOLD);
            cap->graphics.beginFill(UIArt::PANEL);
            cap->graphics.drawRoundRect(0, 0, 110, 110, 20, 20);
            cap->graphics.endFill();
            badge->addChild(cap);
            auto key = UIArt::centredCaption("KEY", 34, UIArt::GOLD);
            key->x = 55;
            key->y = 30;
            badge->addChild(key);
            auto cn = UIArt::centredCaption("按键设置", 18, UIArt::WHITE);
            cn->x = 55;
            cn->y = 124;
            badge->addChild(cn);
            return badge;
        }).at(OUT_X, 340);
        frame(1, [this] { stop(); });
        for (int f = FADIN; f <= IN; ++f)
            frame(f, [this, f] { slide(OUT_X + (IN_X - OUT_X) * (f - FADIN + 1) / (IN - FADIN + 1)); });
        for (int f = FADOUT; f <= OUT; ++f)
            frame(f, [this, f] { slide(IN_X + (OUT_X - IN_X) * (f - FADOUT + 1) / (OUT - FADOUT + 1)); });
        frame(IN, [this] { stop(); });
        frame(OUT, [this] { stop(); });
    }

private:
    void slide(double badgeX) {
        if (auto badge = getChildByName("badge")) badge->x = badgeX;
    }
};

}  // namespace

StgSetUI::StgSetUI() : MovieClip(1) {
    place(1, 1, "bgart", UIArt::backdrop);
    place(1, 1, "heading", [] { return UIArt::caption("OPTION  设置", 22, UIArt::GOLD); }).at(560, 556);
    place(1, 1, "keyFigure", [] { return rt::make<KeyFigure>(); });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
