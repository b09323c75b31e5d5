#include "ui/movies/StgTitle.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/GameConfig.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Navigate.h"
#include "rt/Random.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TouchEvent.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

constexpr int SHAKE_FRAMES = 17;

// The backdrop: a dark sky over a red floor band.
std::shared_ptr<rt::Shape> backdrop() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(0x101828);
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    g.beginFill(0x8A1C1C);
    g.drawRect(0, StgTitle::FLOOR_TOP, 800, 600 - StgTitle::FLOOR_TOP);
    g.endFill();
    return shape;
}

// A spark behind the logo whose 17 frames are 17 sizes; it keeps the one drawn at random.
class TitleShake : public rt::MovieClip {
public:
    TitleShake() : MovieClip(SHAKE_FRAMES) {
        for (int f = 1; f <= SHAKE_FRAMES; ++f) {
            place(f, f, "spark", [f] {
                auto shape = std::make_shared<rt::Shape>();
                shape->graphics.beginFill(0xFFE08A, 0.5);
                shape->graphics.drawCircle(0, 0, 20 + 4 * f);
                shape->graphics.endFill();
                return shape;
            });
        }
        frame(1, [this] { gotoAndStop(std::max(1, static_cast<int>(std::floor(rt::random() * SHAKE_FRAMES)))); });
    }
};

}  // namespace

StgTitle::StgTitle() : MovieClip(MENU_END) {
    label(MENU, "menu");
    place(1, MENU_END, "bgart", backdrop);
    place(1, MENU_END, "shake", [] { return rt::make<TitleShake>(); }).at(140, 160);
    // The logo stays left of the menu, whose rows step down to the left from (470, 100).
    place(2, MENU_END, "logo", [] { return UIArt::caption("QARN", 80, 0xFFFFFF); }).at(32, 112);
    place(2, MENU_END, "logo_cn", [] { return UIArt::caption("格斗之王", 36, 0xFFCC00); }).at(48, 225);
    place(2, INTRO_END, "press", [] { return UIArt::caption("PRESS ANY KEY  按任意键开始", 22, 0xFFFFFF); }).at(230, 520);
    place(1, MENU_END, "btnct", [] { return std::make_shared<rt::Sprite>(); });
    place(LINK_ARMED, MENU_END, "bu2", [] {
        auto link = std::make_shared<rt::Sprite>();
        link->addChild(UIArt::caption("MORE  更多", 18, 0xFFFFFF));
        link->buttonMode = true;
        return link;
    }).at(20, 560);
    openLink_ = [](rt::Event&) {
        if (!LINK_URL.empty()) rt::navigateToURL(LINK_URL);
    };
    frame(1, [this] { stop(); });
    frame(LINK_ARMED, [this] { armLink(); });
    for (int f : {INTRO_END, MENU_END}) {
        frame(f, [this] {
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void StgTitle::armLink() {
    auto link = getChildByName("bu2");
    if (!link) return;
    link->addEventListener(GameConfig::TOUCH_MODE ? rt::TouchEvent::TOUCH_TAP : rt::MouseEvent::CLICK, openLink_);
}

}  // namespace qarn::uimovies
