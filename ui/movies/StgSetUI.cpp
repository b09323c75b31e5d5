#include "ui/movies/StgSetUI.h"

#include <memory>

#include "rt/Sprite.h"
#include "ui/movies/GuideArt.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int FADIN = 2;
constexpr int IN = 11;
constexpr int FADOUT = 12;
constexpr int OUT = 21;
constexpr double OUT_X = 820;
constexpr double IN_X = 637;
constexpr double BADGE_Y = 104;

// The badge beside an inner page: a key cap with the page's heading under it. It slides in
// from the right under the screen's title, clear of the rows of every page (a page with a
// panel of its own there covers it).
class KeyFigure : public rt::MovieClip {
public:
    KeyFigure() : MovieClip(OUT) {
        label(FADIN, "key_fadin");
        label(FADOUT, "key_fadout");
        place(1, OUT, "badge", [] {
            auto badge = std::make_shared<rt::Sprite>();
            auto cap = UIArt::keyCap(110, 100, 12, 0xFFF8E6, 0xCFC4A2, UIArt::GOLD, 3);
            cap->x = 55;
            cap->y = 56;
            badge->addChild(cap);
            auto key = UIArt::centredCaption("KEY", 34, UIArt::INK);
            key->x = 55;
            key->y = 30;
            badge->addChild(key);
            auto cn = UIArt::heading("按键设置", 18, UIArt::WHITE);
            cn->x = 55;
            cn->y = 124;
            badge->addChild(cn);
            return badge;
        }).at(OUT_X, BADGE_Y);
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

// Behind the list: the backdrop lit from the right where the guide stands, the list's
// panel down the left (the rows scroll over it), the screen's title plate at the top right
// and the guide, the lead fighter in its stance, facing the list.
std::shared_ptr<rt::Sprite> backdrop() {
    auto art = GuideArt::scene();
    art->addChild(UIArt::plate(58, 12, 520, 576, 14, 0x1E2842, 0x0C1222, UIArt::GOLD, 2, 0.82));
    art->addChild(UIArt::corners(50, 4, 536, 592, 26, 4, UIArt::GOLD));
    art->addChild(UIArt::plate(596, 18, 192, 76, 10, 0x3A2A18, 0x140A06, UIArt::GOLD, 2, 0.92));
    auto title = UIArt::headingPair("OPTION", "游戏设置", 32, 16, 44);
    title->x = 692;
    title->y = 22;
    art->addChild(title);
    return art;
}

}  // namespace

StgSetUI::StgSetUI() : MovieClip(1) {
    place(1, 1, "bgart", backdrop);
    place(1, 1, "keyFigure", [] { return rt::make<KeyFigure>(); });
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
